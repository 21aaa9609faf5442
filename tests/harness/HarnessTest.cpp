// The harness itself: log capture across threads, and modal dialogs that must not hang a test.
#include "tests/support/LogCapture.h"
#include "tests/support/ModalDialogCloser.h"
#include "tests/support/TestEnvironment.h"

#include <QDebug>
#include <QDialog>
#include <QMessageBox>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

using orvane::test::LogCapture;
using orvane::test::ModalDialogCloser;

TEST(LogCaptureTest, RecordsMessagesFromAnyThreadWithTheirType)
{
    LogCapture capture;
    qWarning("Probing error: %s", "refused");
    QThread* worker = QThread::create([] { qInfo() << "from worker"; });
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    delete worker;

    EXPECT_TRUE(capture.contains(QtWarningMsg, QStringLiteral("Probing error: refused")));
    EXPECT_FALSE(capture.contains(QtCriticalMsg, QStringLiteral("Probing error")));
    EXPECT_TRUE(capture.waitFor(QStringLiteral("from worker"), 1000));
    capture.clear();
    EXPECT_EQ(capture.count(QStringLiteral("from worker")), 0);
}

TEST(LogCaptureTest, NestedCapturesRestoreTheOuterOne)
{
    LogCapture outer;
    {
        LogCapture inner;
        qDebug("inner line");
        EXPECT_TRUE(inner.contains(QStringLiteral("inner line")));
    }
    qDebug("outer line");
    EXPECT_TRUE(outer.contains(QStringLiteral("outer line")));
    EXPECT_FALSE(outer.contains(QStringLiteral("inner line")));
}

TEST(ModalDialogCloserTest, DismissesModalsSoExecReturns)
{
    ModalDialogCloser closer;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Select company"));
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);

    QMessageBox box(QMessageBox::Question, QStringLiteral("Question"), QStringLiteral("Really quit?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.exec();
    ASSERT_EQ(closer.handledCount(), 2);
    EXPECT_EQ(closer.seen().at(0), QStringLiteral("Select company"));
    EXPECT_EQ(closer.seen().at(1), QStringLiteral("Question\nReally quit?"));
}

TEST(ModalDialogCloserTest, HandlerCanPressAButton)
{
    ModalDialogCloser closer([](QWidget* modal) { ModalDialogCloser::clickButton(modal, QStringLiteral("Yes")); });
    QMessageBox box(QMessageBox::Question, QStringLiteral("Question"), QStringLiteral("Really quit?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.exec(), QMessageBox::Yes);
}

TEST(TestEnvironmentTest, SettingsLiveInThePrivateDirectory)
{
    QSettings settings;
    settings.setValue(QStringLiteral("probe"), 1);
    settings.sync();
    EXPECT_TRUE(settings.fileName().startsWith(orvane::test::TestEnvironment::configDirectory()))
        << settings.fileName().toStdString();
}
