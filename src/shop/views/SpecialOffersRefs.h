// A special-offer card of the shop's special-offers tab, and the small holder of one offer in the extended
// shop. The card shows what the offer grants in blocks (emeralds, coins, energy; each with a picture per size),
// its items with their counts, its bonus item, the sale label and the price of the product it sells with the
// full price struck through, and counts down its time. Under it stand pictures of the characters that may
// present an offer, one per character and kind of offer; the one of the offer's character and kind shows,
// framed by the card's mask for a bonus offer. `data` is the offer it shows last.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "items/refs/ItemWithMultiplierRefs.h"

#include "shop/data/EnumCharacter.h"
#include "shop/data/EnumResourcesSize.h"
#include "shop/data/EnumSpecialOffer.h"
#include "shop/data/SpecialOfferData.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Mask;
class Text;
} // namespace ui
} // namespace platform
namespace Common {
class TimeText;
}

namespace Shop::Views {

// One picture of a resource block, for one size.
struct ResourcesSizeRefs {
    Data::EnumResourcesSize size = Data::EnumResourcesSize::None;
    platform::Ref<platform::GameObject> obj;
};

// A resource block of a card: its pictures by size, the amount and (optionally) the resource's name, and the
// zone the reward effect starts from.
struct SpecialOfferResourceRefs {
    platform::Ref<platform::GameObject> obj;
    std::vector<ResourcesSizeRefs> sizes;
    platform::Ref<platform::ui::Text> amountText;
    platform::Ref<platform::ui::Text> typeText;
    platform::Ref<platform::GameObject> resourcesSpawnZone;
};

// One character picture of a card: it belongs to that character on cards of that kind of offer.
class CharacterAtSpecialOfferRefs : public platform::Component {
public:
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    Data::EnumSpecialOffer offer = Data::EnumSpecialOffer::None;
};

class SpecialOffersRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> rect;
    platform::Ref<platform::ui::Text> idText;
    platform::Ref<platform::ui::Text> headerText;
    platform::Ref<Common::TimeText> timeLeftText;
    std::vector<platform::Ref<platform::GameObject>> saleObjs;
    std::vector<platform::Ref<platform::GameObject>> bonusObjs;
    // Clips the character picture; enabled for bonus offers only.
    platform::Ref<platform::ui::Mask> characterMask;
    std::vector<SpecialOfferResourceRefs> emeraldsPacks;
    std::vector<SpecialOfferResourceRefs> coinsPacks;
    platform::Ref<platform::GameObject> coinsMainObj;
    platform::Ref<platform::GameObject> coinsBonusObj;
    std::vector<SpecialOfferResourceRefs> energyPacks;
    platform::Ref<platform::GameObject> itemsObj;
    std::vector<platform::Ref<Items::Refs::ItemWithMultiplierRefs>> items;
    platform::Ref<platform::GameObject> gnomeAtItemsObj;
    platform::Ref<platform::ui::Text> gnomeAtItemsText;
    std::vector<platform::Ref<Items::Refs::ItemWithMultiplierRefs>> bonuses;
    platform::Ref<platform::ui::Text> bonusText;
    platform::Ref<platform::ui::Text> discountText;
    std::vector<platform::Ref<platform::ui::Button>> getBtns;
    std::vector<platform::Ref<platform::ui::Text>> costsTexts;
    std::vector<platform::Ref<platform::ui::Text>> costsWithoutDiscountTexts;
    std::shared_ptr<Data::SpecialOfferData> data = std::make_shared<Data::SpecialOfferData>();
    // Every character picture under the card, hidden ones included; collected when the offers start.
    std::vector<platform::Ref<CharacterAtSpecialOfferRefs>> characters;
};

// The extended shop's holder of one offer: its coins, countdown, price and full price, and its buy button.
class SpecialOfferHolderRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Text> amountText;
    platform::Ref<Common::TimeText> timeLeftText;
    platform::Ref<platform::ui::Text> costText;
    platform::Ref<platform::ui::Text> fullCostText;
    platform::Ref<platform::GameObject> spawnZone;
    platform::Ref<platform::ui::Button> buyBtn;
    std::shared_ptr<Data::SpecialOfferData> data;
};

} // namespace Shop::Views
