#pragma once

#include <QList>
#include <QUrl>

// The device's system browser: opens an address outside the app (a store page, an ad's landing
// page, a link that a page hands to the app). Only http and https addresses with a host are opened;
// any other address (file, javascript, a custom scheme, a relative one) is refused and nothing opens.
class SystemBrowser
{
public:
    virtual ~SystemBrowser() = default;

    // Opens the address when it is allowed; returns whether it was.
    bool open(const QUrl &url);
    static bool isAllowed(const QUrl &url);

    // The browser of this run: the one set last, else the desktop's.
    static SystemBrowser &current();
    // Not owned; nullptr goes back to the desktop's.
    static void setCurrent(SystemBrowser *browser);

protected:
    virtual void openAllowed(const QUrl &url) = 0;
    virtual void refused(const QUrl &url);
};

// Opens the address with the desktop's own browser and says so on the console (the address without
// its query, which may carry what is nobody else's business).
class DesktopSystemBrowser : public SystemBrowser
{
protected:
    void openAllowed(const QUrl &url) override;
};

// Records what it is asked to open, for tests: nothing is opened.
class RecordingSystemBrowser : public SystemBrowser
{
public:
    QList<QUrl> opened;
    QList<QUrl> refusedAddresses;

protected:
    void openAllowed(const QUrl &url) override { opened.append(url); }
    void refused(const QUrl &url) override { refusedAddresses.append(url); }
};
