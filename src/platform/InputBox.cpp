#include "platform/InputBox.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <algorithm>

namespace lumadesk {

void SizeInputBox(QInputDialog& box)
{
    // About 45 average characters, the classic input box; wider when the caption needs it, with
    // room beside it for the title bar's icon and buttons. The box's layout sizes it from its
    // contents, so the text box is what gets wider.
    const QFontMetrics metrics(box.font());
    const int wanted = std::max(45 * metrics.averageCharWidth(), metrics.horizontalAdvance(box.windowTitle()) + 120);
    auto* edit = box.findChild<QLineEdit*>();
    if (!edit)
        return;
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    edit->setMinimumWidth(std::max(edit->minimumWidth(), wanted - margins.left() - margins.right()));
}

} // namespace lumadesk
