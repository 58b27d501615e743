#pragma once

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

#include <QWindow>

// What the app asks of the device beyond its window: keeping the screen awake, the screen's
// orientation and aspect ratio, holding the portrait orientation and leaving the app.
//
// Keep-awake is counted: each part of the app that needs the screen awake takes a hold
// (keepAwake()), and the device may sleep again only once every hold has been released. So one
// part letting go never ends what another part still keeps.
class DeviceServices
{
public:
    enum class AspectRatio { Portrait, Landscape };

    // One hold on keep-awake; released when destroyed or reset. Safe to outlive its device.
    class KeepAwakeHold
    {
    public:
        KeepAwakeHold() = default;
        KeepAwakeHold(KeepAwakeHold &&other) noexcept;
        KeepAwakeHold &operator=(KeepAwakeHold &&other) noexcept;
        KeepAwakeHold(const KeepAwakeHold &) = delete;
        KeepAwakeHold &operator=(const KeepAwakeHold &) = delete;
        ~KeepAwakeHold() { reset(); }
        void reset();
        bool isHeld() const { return !m_counter.expired(); }

    private:
        friend class DeviceServices;
        struct Counter;
        explicit KeepAwakeHold(const std::shared_ptr<Counter> &counter) : m_counter(counter) {}
        std::weak_ptr<Counter> m_counter;
    };

    DeviceServices();
    virtual ~DeviceServices();

    // A new hold: the screen stays awake until it and every other hold are released.
    [[nodiscard]] KeepAwakeHold keepAwake();
    int keepAwakeHolds() const;

    // Asks the platform to turn the screen to this aspect ratio; the window's resizes follow.
    virtual void setAspectRatio(AspectRatio ratio) = 0;
    // Whether the screen stands in the device's default (upright) orientation.
    virtual bool isDefaultOrientation() const = 0;
    virtual void lockPortrait() = 0;
    virtual void leaveApplication() = 0;

protected:
    // The device's idle mode: on at the first hold, off when the last one goes.
    virtual void setKeepAwake(bool on) = 0;

private:
    std::shared_ptr<KeepAwakeHold::Counter> m_counter;
};

// A desktop has no idle mode: keep-awake is a no-op. Its "orientation" is the window's shape:
// landscape turns a window taller than wide into one as wide as it was tall, portrait turns it
// back; the window stands in its default orientation while it is not wider than tall (without a
// window: unless landscape was asked last). Leaving quits the event loop.
class DesktopDeviceServices : public DeviceServices
{
public:
    // The window that the aspect ratio turns (not owned).
    void setWindow(QWindow *window) { m_window = window; }
    void setAspectRatio(AspectRatio ratio) override;
    bool isDefaultOrientation() const override;
    void lockPortrait() override;
    void leaveApplication() override;

protected:
    void setKeepAwake(bool on) override;

private:
    QPointer<QWindow> m_window;
    bool m_turned = false;
};

// Records the calls, in order ("keepAwake on", "keepAwake off", "aspect landscape", "aspect
// portrait", "lockPortrait", "leave"). onAspectRatio, when set, plays the platform's turn (a test
// resizes the application there); defaultOrientation answers isDefaultOrientation().
class RecordingDeviceServices : public DeviceServices
{
public:
    void setAspectRatio(AspectRatio ratio) override
    {
        calls << (ratio == AspectRatio::Landscape ? QStringLiteral("aspect landscape")
                                                  : QStringLiteral("aspect portrait"));
        if (onAspectRatio)
            onAspectRatio(ratio);
    }
    bool isDefaultOrientation() const override { return defaultOrientation; }
    void lockPortrait() override { calls << QStringLiteral("lockPortrait"); }
    void leaveApplication() override { calls << QStringLiteral("leave"); }

    QStringList calls;
    bool defaultOrientation = false;
    std::function<void(AspectRatio)> onAspectRatio;

protected:
    void setKeepAwake(bool on) override
    {
        calls << (on ? QStringLiteral("keepAwake on") : QStringLiteral("keepAwake off"));
    }
};
