/*
 * Builds a post page's address from the navigation data and gives it to the layout's web-view
 * holder, whichever of the two arrives first: setData and setMeuIframe both pass m_minhaUrl on.
 * App events, footer taps and the screen's activation then move, hide or wake the holder. The
 * layout may drop the holder at any time, so the handlers test the guarded pointer first. A
 * completed load reveals the footer, while a failed one hides the holder and shows a message.
 */
#include "views/viewvelisahtmlrenderer.h"

#include "components/footer/footervelisadurvane.h"
#include "components/kesto/dialog/alert.h"
#include "components/webpaneuicomponent.h"
#include "events/appevents.h"
#include "platform/requesturl.h"
#include "platform/systembrowser.h"
#include "platform/viewnavigator.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"

ViewVelisaHtmlRenderer::ViewVelisaHtmlRenderer(QObject *parent) : View(parent), m_footer(new footerVelisaDurvane(this))
{
}

ViewVelisaHtmlRenderer::~ViewVelisaHtmlRenderer() = default;

void ViewVelisaHtmlRenderer::setData(const QVariant &data)
{
    View::setData(data);
    const QVariantMap values = data.toMap();
    m_footer->readNavigationData(values);
    // Only data that carries the key replaces the image; otherwise the footer keeps what
    // readNavigationData left in it.
    if (values.contains(QStringLiteral("imgBlog")))
        m_footer->setImgBlog(values.value(QStringLiteral("imgBlog")).toString());
    m_idElemento = values.value(QStringLiteral("id_elemento")).toString();
    m_postNome = values.value(QStringLiteral("titulo")).toString();

    // The language segment is "en" whatever the app's language; the base ends with a slash.
    RequestUrl address(JoomlaUtils::joomlaUrlBase() + QStringLiteral("/index.php/en/"));
    address.add(QStringLiteral("option"), QStringLiteral("com_xml_request"))
        .add(QStringLiteral("view"), QStringLiteral("requesttables"))
        .add(QStringLiteral("tmpl"), QStringLiteral("raw"))
        .add(QStringLiteral("action"), QString::fromLatin1(kPageAction))
        .add(QStringLiteral("id_elemento"), m_idElemento)
        .add(JoomlaUtils::getLogStuffPairs());
    m_minhaUrl = address.toQUrl().toString(QUrl::FullyEncoded);
    emit minhaUrlChanged();
    // With no holder yet the address waits in m_minhaUrl, and setMeuIframe loads it from there.
    if (m_meuIframe)
        m_meuIframe->setUrl(m_minhaUrl);
}

void ViewVelisaHtmlRenderer::setMeuIframe(WebPaneUIComponent *holder)
{
    // Handing in the same holder twice must stop here, or its complete and loadError signals would
    // be connected a second time.
    if (holder == m_meuIframe)
        return;
    m_meuIframe = holder;
    emit meuIframeChanged();
    if (!holder)
        return;
    holder->setUrl(m_minhaUrl);
    // The screen may have become active before the holder came, and activated() then had nothing
    // to tell, so the present state is passed on here.
    holder->setScreenActive(isActive());
    // Registered before the holder's first load, which comes after its first size change.
    holder->bridge().registerFunction(QString::fromLatin1(kPageFunction), [this](const QVariantList &arguments) {
        // The argument must really be a string: a number, which toString() would convert, gets the
        // empty answer like a wrong argument count does.
        if (arguments.size() != 1 || arguments.first().typeId() != QMetaType::QString)
            return std::optional<QString>();
        return fnCalledFromJS(arguments.first().toString());
    });
    connect(holder, &WebPaneUIComponent::complete, this, [this] { setFooterVisible(true); });
    connect(holder, &WebPaneUIComponent::loadError, this, &ViewVelisaHtmlRenderer::loadFailed);
    setEngreVisible(true);
}

std::optional<QString> ViewVelisaHtmlRenderer::fnCalledFromJS(const QString &address)
{
    // In strict mode a malformed address, such as one with a bare space, becomes an invalid QUrl
    // instead of being corrected. When the browser refuses to open it, the page gets no answer.
    if (!SystemBrowser::current().open(QUrl(address, QUrl::StrictMode)))
        return std::nullopt;
    return address;
}

void ViewVelisaHtmlRenderer::clickNoItemQueImporta()
{
    const quelvo *app = quelvo::instance();
    const View *active = app ? app->mainvn()->activeView() : nullptr;
    // The web view moves out only while a screen of this class is the active one and nobody is
    // logged in; for a logged-in user the tap leaves it in place.
    if (active && active->className() == ViewNames::kViewVelisaHtmlRenderer && !JoomlaUtils::isUserLogged() &&
        m_meuIframe)
        m_meuIframe->moveSaida();
}

void ViewVelisaHtmlRenderer::creationComplete()
{
    if (quelvo *app = quelvo::instance()) {
        EventDispatcher *events = app->events();
        // Shared by two events, the request to show the frame again and the closing of the menu.
        // The holder is looked up when the event comes, so one handed in later is moved as well.
        auto moveEntrada = [this](AppEvent &) {
            if (m_meuIframe)
                m_meuIframe->moveEntrada();
        };
        events->addEventListener(AppEvents::kAbreDenovoOiFrame, this, moveEntrada);
        events->addEventListener(AppEvents::kMenuFechando, this, moveEntrada);
        events->addEventListener(AppEvents::kMenuAbrindo, this, [this](AppEvent &) {
            if (m_meuIframe)
                m_meuIframe->moveSaida();
        });
        events->addEventListener(AppEvents::kVouMudarDeView, this, [this](AppEvent &) {
            if (m_meuIframe)
                m_meuIframe->hide();
        });
    }
    // After the footer's own handlers.
    for (DrawnButton *button :
         {static_cast<DrawnButton *>(m_footer->btn_balao()), static_cast<DrawnButton *>(m_footer->btn_coracao()),
          static_cast<DrawnButton *>(m_footer->btn_estrela())})
        connect(button, &DrawnButton::clicked, this, &ViewVelisaHtmlRenderer::clickNoItemQueImporta,
                Qt::UniqueConnection);
    // A holder that the layout handed in before this point is brought in now.
    if (m_meuIframe)
        m_meuIframe->moveEntrada();
}

void ViewVelisaHtmlRenderer::activated()
{
    if (m_meuIframe)
        m_meuIframe->setScreenActive(true);
}

void ViewVelisaHtmlRenderer::deactivated()
{
    if (m_meuIframe)
        m_meuIframe->setScreenActive(false);
}

void ViewVelisaHtmlRenderer::loadFailed()
{
    if (m_meuIframe)
        m_meuIframe->hide();
    setEngreVisible(false);
    // One message, however often the page fails while it is up.
    if (!m_message || !m_message->isOpen())
        m_message = Alert::showMessage(QString::fromUtf8(kLoadErrorMessage));
}

void ViewVelisaHtmlRenderer::setEngreVisible(bool on)
{
    // The signal goes out only on a real change, so repeated failures do not notify the layout
    // again.
    if (on == m_engreVisible)
        return;
    m_engreVisible = on;
    emit engreVisibleChanged();
}

void ViewVelisaHtmlRenderer::setFooterVisible(bool on)
{
    if (on == m_footerVisible)
        return;
    m_footerVisible = on;
    emit footerVisibleChanged();
}
