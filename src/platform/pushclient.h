#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

// The device's push-notification client: it registers the device and shows incoming
// messages by itself with the configured sounds and icons.
class PushClient : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setSounds(const QStringList &paths) = 0;
    virtual void setIcons(const QStringList &paths) = 0;
    virtual void setCountIcons(const QStringList &paths) = 0;
    virtual void setVibration(bool on) = 0;
    virtual void setShowWhileRunning(bool on) = 0;
    virtual bool isAvailable() const = 0;
    virtual void refreshFiles() = 0;
    virtual void registerDevice() = 0;
    virtual QString registrationId() const = 0;

signals:
    void registered();
    void messageReceived(const QVariantMap &message);
    void registrationFailed(const QString &reason);
};

// Makes a client for a sender id; chosen by the "pushClient" setting.
using PushClientFactory = std::function<std::unique_ptr<PushClient>(const QString &senderId)>;

// This machine has no push service: the client says so once and never registers.
class DesktopPushClient : public PushClient
{
    Q_OBJECT
public:
    explicit DesktopPushClient(QObject *parent = nullptr);
    void setSounds(const QStringList &) override {}
    void setIcons(const QStringList &) override {}
    void setCountIcons(const QStringList &) override {}
    void setVibration(bool) override {}
    void setShowWhileRunning(bool) override {}
    bool isAvailable() const override { return false; }
    void refreshFiles() override {}
    void registerDevice() override {}
    QString registrationId() const override { return {}; }
};

// A scriptable client for tests and the demo run: available or not, and it reports a
// registration either at once (after the current event) or when told to.
class FakePushClient : public PushClient
{
    Q_OBJECT
public:
    struct Config
    {
        bool available = true;
        bool registerAtOnce = true;
        bool failRegistration = false;
        QString registrationId = QStringLiteral("fake-registration-id");
    };
    explicit FakePushClient(Config config, QObject *parent = nullptr);

    void setSounds(const QStringList &paths) override { sounds = paths; }
    void setIcons(const QStringList &paths) override { icons = paths; }
    void setCountIcons(const QStringList &paths) override { countIcons = paths; }
    void setVibration(bool on) override { vibration = on; }
    void setShowWhileRunning(bool on) override { showWhileRunning = on; }
    bool isAvailable() const override { return m_config.available; }
    void refreshFiles() override { ++refreshCount; }
    void registerDevice() override;
    QString registrationId() const override { return m_registered ? m_config.registrationId : QString(); }

    // Reports the registration now (for clients that do not register at once).
    void completeRegistration();
    // A message as the push service would deliver it.
    void deliverMessage(const QVariantMap &message) { emit messageReceived(message); }

    QStringList sounds, icons, countIcons;
    bool vibration = false;
    bool showWhileRunning = false;
    int refreshCount = 0;
    int registerCount = 0;

private:
    Config m_config;
    bool m_registered = false;
};
