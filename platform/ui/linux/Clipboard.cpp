// The Qt back end's clipboard.

#include <QClipboard>
#include <QGuiApplication>

#include "BackEnd.h"

namespace backend {

bool CopyToClipboard(NativeWindow* /*owner: Qt's clipboard is the application's*/,
                     std::u16string_view text) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    return true;
}

}  // namespace backend
