#pragma once

#include <QStringList>

// What the app asks of the device beyond its window: keeping the screen awake, holding the
// portrait orientation and leaving the app.
class DeviceServices
{
public:
    virtual ~DeviceServices() = default;
    virtual void setKeepAwake(bool on) = 0;
    virtual void lockPortrait() = 0;
    virtual void leaveApplication() = 0;
};

// A desktop has neither idle mode nor orientation: those two are no-ops; leaving quits the event
// loop.
class DesktopDeviceServices : public DeviceServices
{
public:
    void setKeepAwake(bool on) override;
    void lockPortrait() override;
    void leaveApplication() override;
};

// Records the calls, in order ("keepAwake on", "keepAwake off", "lockPortrait", "leave").
class RecordingDeviceServices : public DeviceServices
{
public:
    void setKeepAwake(bool on) override
    {
        calls << (on ? QStringLiteral("keepAwake on") : QStringLiteral("keepAwake off"));
    }
    void lockPortrait() override { calls << QStringLiteral("lockPortrait"); }
    void leaveApplication() override { calls << QStringLiteral("leave"); }

    QStringList calls;
};
