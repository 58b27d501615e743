#pragma once
// Puts the app's process-wide state back to that of a first run: an empty local store, an
// in-memory credential store, and a fresh session, device check, login gate and push setup.

#include <QFile>

#include "components/renderelemento.h"
#include "platform/credentialstore.h"
#include "platform/localstore.h"
#include "utils/joomlautils.h"
#include "utils/pushmanager.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionmanagerutils.h"

namespace quelvotest {

// `firstAccessDone` stores "_first" = "0", so the app starts on its home screen.
inline void freshAppState(bool firstAccessDone = true)
{
    SessionCookieUtils::reopen();
    QFile::remove(SessionCookieUtils::myLocalSO().filePath());
    SessionCookieUtils::reopen();
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    if (firstAccessDone)
        SessionCookieUtils::setCookieVal(QStringLiteral("_first"), QStringLiteral("0"));
    JoomlaUtils::resetForTests();
    PushManager::resetForTests();
    RenderElemento::resetForTests();
    SessionManagerUtils::resetForTests();
}

} // namespace quelvotest
