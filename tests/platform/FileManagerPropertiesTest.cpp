// File properties through the file manager's D-Bus interface, on a private bus of the test's
// own with a stand-in file manager.
#include "platform/FileOperations.h"

#include <QDBusConnection>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

// Answers ShowItemProperties and remembers what it was asked.
class StandInFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList Asked() const
    {
        QMutexLocker lock(&mutex_);
        return asked_;
    }

public slots:
    void ShowItemProperties(const QStringList& uris, const QString& startupId)
    {
        QMutexLocker lock(&mutex_);
        asked_ += uris;
        asked_ += QStringLiteral("startup:") + startupId;
    }

private:
    mutable QMutex mutex_;
    QStringList asked_;
};

// A session bus of its own for as long as the object lives.
class PrivateBus {
public:
    PrivateBus()
    {
        daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed().toStdString();
    }
    ~PrivateBus()
    {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    const std::string& Address() const { return address_; }

private:
    QProcess daemon_;
    std::string address_;
};

} // namespace

TEST(FileManagerProperties, TheFileManagerIsAskedWithTheFilesUri)
{
    PrivateBus bus;
    if (bus.Address().empty())
        GTEST_SKIP() << "dbus-daemon could not be started";

    // The file manager answers from a thread of its own, as another program would.
    QThread thread;
    StandInFileManager manager;
    manager.moveToThread(&thread);
    thread.start();
    QDBusConnection server = QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), "file-manager");
    ASSERT_TRUE(server.isConnected());

    PosixFileOperations files({}, bus.Address());
    EXPECT_FALSE(files.ShowProperties("/tmp/a.jpg")) << "nobody owns the name yet";

    ASSERT_TRUE(server.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(server.registerService("org.freedesktop.FileManager1"));
    EXPECT_TRUE(files.ShowProperties("/tmp/日本/with space & 100%.jpg"));
    EXPECT_EQ(manager.Asked(),
        (QStringList {"file:///tmp/%E6%97%A5%E6%9C%AC/with%20space%20%26%20100%25.jpg", "startup:"}));

    server.unregisterService("org.freedesktop.FileManager1");
    QDBusConnection::disconnectFromBus("file-manager");
    thread.quit();
    thread.wait();
}

TEST(FileManagerProperties, NoBusMeansNoAnswer)
{
    PosixFileOperations files({}, "unix:path=/nonexistent/lumadesk-bus");
    EXPECT_FALSE(files.ShowProperties("/tmp/a.jpg"));
}

#include "FileManagerPropertiesTest.moc"
