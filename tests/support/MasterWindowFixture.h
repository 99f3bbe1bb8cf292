#pragma once

// An open master window, driven through its controls with what only Qt offers beside: texts as
// QString, mouse clicks, keys, popups and the window's geometry.

#include <QString>
#include <QTest>
#include <utility>
#include <vector>

#include "platform/ui/linux/DialogWindow.h"
#include "support/DialogDriver.h"
#include "support/MasterWindowSession.h"

template <class MasterDlg>
class MasterWindowTest : public MasterWindowSession<MasterDlg> {
protected:
    QString ReturnCode() const { return driver_.Text(IDC_EDIT_RETURN); }

    // Types the link fields given and clicks the creation button.
    void CreateContext(const std::vector<std::pair<int, QString>>& linkFields) {
        this->KeepForFreeing(this->Context());
        for (const auto& [id, text] : linkFields) driver_.Type(id, text);
        driver_.Click(IDC_BTN_NEW);
    }

    DialogDriver driver_{this->dialog_};
};
