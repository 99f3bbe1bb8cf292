#pragma once

// The test dialog open without a modal run, driven through its controls.

#include <gtest/gtest.h>

#include <QTest>

#include "TestDialog.h"
#include "platform/ui/linux/DialogWindow.h"
#include "support/DialogDriver.h"

class TestDialogTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create());
        ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(dialog_)));
    }

    CTestDialog dialog_;
    DialogDriver driver_{dialog_};
};

inline bool IsTestDialog(QWidget* window) {
    return IsDialogTitled(window, QString::fromUtf16(kTestDialogCaption));
}
