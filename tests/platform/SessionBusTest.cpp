// The file-properties call over a real bus: a file manager that offers org.freedesktop.FileManager1
// receives the file's URL, and a bus without one gives an error the command can report.
#include "platform/DesktopCommands.h"
#include "platform/DesktopSetters.h"

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public slots:
    void ShowItemProperties(const QStringList& uris, const QString& startupId)
    {
        Uris = uris;
        StartupId = startupId;
        ++Calls;
    }

public:
    QStringList Uris;
    QString StartupId;
    int Calls = 0;
};

class PrivateBus : public testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon_.waitForStarted(5000));
        ASSERT_TRUE(daemon_.waitForReadyRead(5000));
        const QString address = QString::fromUtf8(daemon_.readLine()).trimmed();
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, kName));
        ASSERT_TRUE(bus_->isConnected()) << address.toStdString();
    }
    void TearDown() override
    {
        bus_.reset();
        QDBusConnection::disconnectFromBus(kName);
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished(5000);
        }
    }
    static constexpr const char* kNameText = "lumadesk-test-bus";
    const QString kName = QString::fromLatin1(kNameText);
    QProcess daemon_;
    std::unique_ptr<QDBusConnection> bus_;
};

TEST_F(PrivateBus, TheFileManagerGetsTheFilesUrl)
{
    FakeFileManager manager;
    ASSERT_TRUE(bus_->registerService(QStringLiteral("org.freedesktop.FileManager1")));
    ASSERT_TRUE(bus_->registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                     QDBusConnection::ExportAllSlots));
    QtSessionBus sender(kName);
    const TBusReply reply = sender.Call(FilePropertiesCall("/pics/写真 1.jpg"));
    EXPECT_TRUE(reply.Ok) << reply.Error;
    EXPECT_EQ(manager.Calls, 1);
    EXPECT_EQ(manager.Uris, QStringList {QStringLiteral("file:///pics/%E5%86%99%E7%9C%9F%201.jpg")});
    EXPECT_EQ(manager.StartupId, QString());
}

TEST_F(PrivateBus, NoFileManagerIsAnError)
{
    QtSessionBus sender(kName);
    const TBusReply reply = sender.Call(FilePropertiesCall("/pics/a.jpg"));
    EXPECT_FALSE(reply.Ok);
    EXPECT_FALSE(reply.Error.empty());
}

} // namespace

#include "SessionBusTest.moc"
