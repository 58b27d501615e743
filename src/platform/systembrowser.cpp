/*
 * Checks an address and passes it to openAllowed() or refused(), which the subclasses fill in.
 * open() is the one public way to both, so no subclass has to repeat the check. Callers reach the
 * browser through current(), which reads one process-wide pointer.
 */
#include "platform/systembrowser.h"

#include "platform/logging.h"

#include <QDesktopServices>

namespace {
SystemBrowser *s_current = nullptr;

// What the console may say of an address: no user, query or fragment.
QString shownAddress(const QUrl &url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}
} // namespace

bool SystemBrowser::isAllowed(const QUrl &url)
{
    const QString scheme = url.scheme();
    // QUrl keeps schemes in lower case, so "HTTPS" passes too.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool SystemBrowser::open(const QUrl &url)
{
    if (!isAllowed(url)) {
        refused(url);
        return false;
    }
    // True means allowed: a desktop that fails to open the address only leaves a warning.
    openAllowed(url);
    return true;
}

void SystemBrowser::refused(const QUrl &url)
{
    qCWarning(lcDevice, "The system browser opens only http and https addresses; a %s address was refused.",
              url.scheme().isEmpty() ? "relative" : qPrintable(url.scheme()));
}

SystemBrowser &SystemBrowser::current()
{
    static DesktopSystemBrowser desktop;
    return s_current ? *s_current : desktop;
}

void SystemBrowser::setCurrent(SystemBrowser *browser)
{
    s_current = browser;
}

void DesktopSystemBrowser::openAllowed(const QUrl &url)
{
    qCInfo(lcDevice, "Opening %s in the desktop's browser.", qPrintable(shownAddress(url)));
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcDevice, "The desktop's browser did not open %s.", qPrintable(shownAddress(url)));
}
