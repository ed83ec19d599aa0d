// The look of the monthly events' screens: each skin names the pictures, the timer's colour and the pass
// offer's title that one or more events (by id) wear, and the currency rewards have pictures of their own.
// Read from data/events/MonthlyEventSkins.json; an event without a skin keeps the screens' own look.
#pragma once

#include "common/SerializedDictionary.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace MonthlyEvent::Settings {

struct SkinMonthlyEventSettings {
    std::vector<std::string> Ids;
    std::string SpriteTargetItem;
    std::string SpriteCloseButton;
    std::string Background;
    std::string CoverPicture;
    std::string DecorSprite;
    std::string SimpleRewardField;
    std::string SpriteInTask;
    std::string IconClock;
    std::string TopPartTopPanelEvent;
    std::string HorizontalBackgroundProgress;
    std::string VerticalBackgroundProgress;
    std::string BorderRewardElement;
    // "#RRGGBB" or "#RRGGBBAA".
    std::string ColorTimer;
    std::string TranslationKeyEventInPurchaseSeasonPass;

    template <class V> void Fields(V& v) {
        v("Ids", Ids);
        v("SpriteTargetItem", SpriteTargetItem);
        v("SpriteCloseButton", SpriteCloseButton);
        v("Background", Background);
        v("CoverPicture", CoverPicture);
        v("DecorSprite", DecorSprite);
        v("SimpleRewardField", SimpleRewardField);
        v("SpriteInTask", SpriteInTask);
        v("IconClock", IconClock);
        v("TopPartTopPanelEvent", TopPartTopPanelEvent);
        v("HorizontalBackgroundProgress", HorizontalBackgroundProgress);
        v("VerticalBackgroundProgress", VerticalBackgroundProgress);
        v("BorderRewardElement", BorderRewardElement);
        v("ColorTimer", ColorTimer);
        v("TranslationKeyEventInPurchaseSeasonPass", TranslationKeyEventInPurchaseSeasonPass);
    }
};

struct SkinMonthlyEventConfig {
    static constexpr const char* PackagedPath = "events/MonthlyEventSkins.json";

    std::vector<SkinMonthlyEventSettings> Skins;
    // The pictures of currency rewards on the event's screens (a pile rather than the counters' icon).
    Common::SerializedDictionary<Shop::Data::EnumCurrencyType, std::string> CurrencyIcons;

    template <class V> void Fields(V& v) {
        v("Skins", Skins);
        v("CurrencyIcons", CurrencyIcons);
    }

    // The first skin whose ids hold `id` exactly; none when no skin does.
    const SkinMonthlyEventSettings* GetSkin(const std::string& id) const;
    // The currency reward's picture, or empty when none is authored.
    std::string GetCurrencyIcon(Shop::Data::EnumCurrencyType type) const;

    // The packaged skins; a missing or unreadable file is logged and gives none.
    static SkinMonthlyEventConfig FromPackage(const platform::PackagedData& package);
};

} // namespace MonthlyEvent::Settings
