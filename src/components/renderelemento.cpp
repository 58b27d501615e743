#include "components/renderelemento.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "events/appevents.h"
#include "platform/answerreaders.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <cmath>
#include <limits>

namespace {
struct DeviceCheckState
{
    int switches[4] = {-1, -1, -1, -1};
    QSharedPointer<HTTPServiceOrvani> service;
    bool answeredSinceLastSend = false;
};

DeviceCheckState &state()
{
    static DeviceCheckState s;
    return s;
}

// Same order as the Switch enum, because one index picks both the field name and the slot in
// switches.
const char *const kFields[] = {"login", "share", "invite", "logout"};

// A number truncated toward zero; anything that is not a number is 0 (off).
int switchFromText(const QString &text)
{
    bool ok = false;
    const double value = answerreaders::numberOf(text, &ok);
    if (!ok)
        return 0;
    const double truncated = std::trunc(value);
    // Tested before the cast, since converting a double outside int's range is undefined
    // behaviour; 3000000000 gives 0, while 1.9 becomes 1 and counts as on.
    if (truncated > std::numeric_limits<int>::max() || truncated < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(truncated);
}
} // namespace

RenderElemento *RenderElemento::instance()
{
    static RenderElemento *render = new RenderElemento(QCoreApplication::instance());
    return render;
}

RenderElemento *RenderElemento::create(QQmlEngine *, QJSEngine *)
{
    // The instance belongs to the application object, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

HTTPServiceOrvani *RenderElemento::dataSourceDispositivo()
{
    DeviceCheckState &s = state();
    // The handler is connected only when the service is made; connecting on every call would
    // handle one answer several times.
    if (!s.service) {
        s.service = HTTPServiceOrvani::create();
        s.service->onResult(instance(), &RenderElemento::resultHandlerDispositivo);
    }
    return s.service.data();
}

void RenderElemento::init()
{
    dataSourceDispositivo();
    checkDispositivo();
}

void RenderElemento::checkDispositivo()
{
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("checarDispositivo"));
    url.add(JoomlaUtils::getUserCredentialPairs());
    url.add(QStringLiteral("dispositivo"), QStringLiteral("android"));
    HTTPServiceOrvani *service = dataSourceDispositivo();
    service->setUrl(url);
    JoomlaUtils::setIsCheckVersao(true);
    state().answeredSinceLastSend = false;
    service->send();
}

int RenderElemento::switchValue(Switch s)
{
    return state().switches[s];
}

bool RenderElemento::read(Switch s)
{
    DeviceCheckState &st = state();
    if (st.switches[s] == -1) {
        // A server that answers -1 leaves the switch undetermined: asking again at every read
        // would send checks without end, so only reads before an answer ask again.
        if (!st.answeredSinceLastSend)
            checkDispositivo();
        return false;
    }
    return st.switches[s] == 1;
}

void RenderElemento::resultHandlerDispositivo(const QVariant &answer)
{
    DeviceCheckState &s = state();
    s.answeredSinceLastSend = true;
    if (answer.typeId() == QMetaType::QString && answer.toString().isEmpty())
        return;
    const QVariant root = answerreaders::recordRoot(answer);
    bool complete = true;
    bool changed = false;
    for (int i = 0; i < 4 && complete; ++i) {
        bool found = false;
        const QString text = answerreaders::recordValue(root, QString::fromLatin1(kFields[i]), &found);
        if (!found) {
            complete = false;
            break;
        }
        const int value = switchFromText(text);
        changed = changed || value != s.switches[i];
        s.switches[i] = value;
    }
    if (changed)
        emit instance()->switchesChanged();
    if (!complete)
        return;

    bool found = false;
    const QString tampa = answerreaders::recordValue(root, QStringLiteral("tampa"), &found);
    if (!found)
        return;
    bool ok = false;
    if (answerreaders::numberOf(tampa, &ok) == 1 && ok) {
        if (quelvo *app = quelvo::instance())
            app->mainvn()->pushView(ViewNames::kViewTampa, QString());
        return;
    }
    if (quelvo *app = quelvo::instance()) {
        app->events()->dispatchEvent(AppEvents::kConstroiMenu);
        app->events()->dispatchEvent(AppEvents::kAtualizaVisibleShare);
    }
}

void RenderElemento::resetForTests()
{
    DeviceCheckState &s = state();
    // A check still on its way belongs to the state dropped here: its answer must not set the
    // fresh switches nor end a later check phase.
    if (s.service)
        s.service->abortRequests();
    for (int &v : s.switches)
        v = -1;
    s.service.reset();
    s.answeredSinceLastSend = false;
}
