// Where MyScrollRect::ScrollToRectCenter brings a child: the centre of the view or its top edge.
#pragma once

namespace Common {

enum class EnumScrollPosition { Center = 0, Top = 1 };

} // namespace Common
