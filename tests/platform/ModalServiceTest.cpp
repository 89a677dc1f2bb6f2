#include "support/FakeModalService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

// A dialog that notes when it is shown, as a form's show handler would.
class TNoteDlg : public QDialog {
public:
    int Shows = 0;

protected:
    void showEvent(QShowEvent* e) override
    {
        ++Shows;
        QDialog::showEvent(e);
    }
};

} // namespace

TEST(ModalService, RejectedCountsAsCancel)
{
    struct Case {
        int dialogResult, modalResult;
    };
    for (const Case c : {Case{QDialog::Rejected, mrCancel}, Case{QDialog::Accepted, mrOk},
                         Case{mrCancel, mrCancel}, Case{mrYes, mrYes}, Case{mrNo, mrNo}}) {
        EXPECT_EQ(ModalResultOf(c.dialogResult), c.modalResult) << c.dialogResult;
    }
}

TEST(QtModalService, RunsTheDialogUntilItIsDone)
{
    struct Case {
        const char* name;
        std::function<void(QDialog&)> act;
        int expected;
    };
    const Case cases[] = {
        {"done(mrYes)", [](QDialog& d) { d.done(mrYes); }, mrYes},
        {"accept", [](QDialog& d) { d.accept(); }, mrOk},
        {"Esc",
         [](QDialog& d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &esc);
         },
         mrCancel},
        {"close", [](QDialog& d) { d.close(); }, mrCancel},
    };
    QtModalService modal;
    for (const Case& c : cases) {
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [&] { c.act(dialog); });
        EXPECT_EQ(modal.ShowModal(dialog), c.expected) << c.name;
    }
}

TEST(FakeModalService, RunsTheScriptOnTheShownDialog)
{
    FakeModalService modal;
    TNoteDlg dialog;
    dialog.setObjectName("NoteDlg");
    bool visibleInScript = false;
    modal.Expect("NoteDlg", [&](QDialog& d) {
        visibleInScript = d.isVisible();
        d.done(mrYes);
    });
    modal.Expect("NoteDlg", {}, mrOk);
    modal.Expect("NoteDlg", [](QDialog&) {});

    EXPECT_EQ(modal.ShowModal(dialog), mrYes);
    EXPECT_TRUE(visibleInScript);
    EXPECT_FALSE(dialog.isVisible());
    // A scripted result wins; without one and without done() it is a cancel.
    EXPECT_EQ(modal.ShowModal(dialog), mrOk);
    EXPECT_EQ(modal.ShowModal(dialog), mrCancel);
    EXPECT_EQ(dialog.Shows, 3);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(FakeModalService, MatchesClassNameWithoutNamespace)
{
    FakeModalService modal;
    QDialog dialog;
    modal.Expect("QDialog", {}, mrOk);
    EXPECT_EQ(modal.ShowModal(dialog), mrOk);
    EXPECT_EQ(modal.Shown(), std::vector<std::string>{"QDialog"});
}

TEST(FakeModalService, ScriptViolationsFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            FakeModalService modal;
            QDialog d;
            modal.ShowModal(d);
        },
        "unexpected modal dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeModalService modal;
            modal.Expect("TfrmWall");
        },
        "expected modal dialog not shown");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeModalService modal;
            modal.Expect("TfrmWall");
            QDialog d;
            modal.ShowModal(d);
        },
        "differs from the script");
}
