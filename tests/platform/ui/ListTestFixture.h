#pragma once

// The list test dialog open and active, its list with three columns, as the programs open theirs.

#include <gtest/gtest.h>

#include "ListTestDialog.h"
#include "platform/ui/AppServices.h"
#include "support/BackEndInput.h"

class ListTest : public testing::Test {
protected:
    void SetUp() override {
        // As the programs do before their first window: the list's class is a common control.
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&classes));
        ASSERT_TRUE(dialog_.Create());
        ASSERT_TRUE(back_end_input::WaitUntilActive(dialog_.Handle()));
        for (const WCHAR* heading : {u"Time", u"Function", u"Status"}) {
            ASSERT_GE(list().InsertColumn(list().GetColumnCount(), heading), 0);
        }
    }

    CListCtrl& list() { return dialog_.m_list; }

    CListTestDialog dialog_;
};
