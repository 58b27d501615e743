#pragma once
// Puts the app's process-wide state back to that of a first run: an empty local store, an
// in-memory credential store, a fresh session, device check, login gate and push setup, and a
// window that reports its size.

#include <QFile>

#include "components/renderelemento.h"
#include "platform/credentialstore.h"
#include "platform/localstore.h"
#include "platform/resourcebundle.h"
#include "utils/joomlautils.h"
#include "utils/pushmanager.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"
#include "utils/sessionmanagerutils.h"
#include "utils/tutorialutils.h"

namespace quelvotest {

// What a running app's window and locale tell the common query suffix: a phone-sized window at
// the design density, and "pt_BR" unless a locale chain is set.
inline void reportARunningWindow()
{
    JoomlaUtils::setMetricsProvider([] { return ApplicationMetrics{480, 800, 240, 240}; });
    if (ResourceBundle::instance()->localeChain().isEmpty())
        ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
}

// `firstAccessDone` stores "_first" = "0", so the app starts on its home screen.
inline void freshAppState(bool firstAccessDone = true)
{
    SessionCookieUtils::reopen();
    QFile::remove(SessionCookieUtils::myLocalSO().filePath());
    SessionCookieUtils::reopen();
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    if (firstAccessDone)
        SessionCookieUtils::setCookieVal(SessionKeys::kFirst, QStringLiteral("0"));
    JoomlaUtils::resetForTests();
    reportARunningWindow();
    PushManager::resetForTests();
    RenderElemento::resetForTests();
    SessionManagerUtils::resetForTests();
    TutorialUtils::resetForTests();
}

} // namespace quelvotest
