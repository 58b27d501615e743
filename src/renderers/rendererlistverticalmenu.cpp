/*
 * Turns taps on the side menu's rows into navigation. setData() builds a row and its sub-rows; a
 * tap asks the owning list for the selection, and hgroup2_clickHandler() then picks a branch by
 * view key. Except for inviting and leaving the app, the branches end in commonTail(), which
 * pushes a view or refreshes the active one. Language change and logout do their own work first
 * and dispatch kConstroiMenu before that tail runs.
 */
#include "renderers/rendererlistverticalmenu.h"

#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "events/appevents.h"
#include "platform/facebookclient.h"
#include "platform/resourcebundle.h"
#include "quelvo.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "views/viewmenulateral.h"
#include "views/viewnames.h"

namespace {
using namespace ViewNames;

const QString kInicio = QStringLiteral("inicio");
const QString kVimDoMenu = QStringLiteral("vimDoMenu");
const QString kOrigemPadrao = QStringLiteral("origemPadrao");

// Looks the key up in a table built on the first call; an unknown key gives an empty string.
// "mbtn9" stays out of the table because its icon depends on the login at the time of the call.
// setData() stores the result, so a login or logout changes the icon only when the row is given
// its data again.
QString iconOf(const QString &viewKey)
{
    static const QHash<QString, QString> icons{
        {QStringLiteral("mbtnHomeVelisa"), QStringLiteral("vd_icone_estrela")},
        {QStringLiteral("mbtn11"), QStringLiteral("vd_icone_estrela")},
        {QStringLiteral("mbtn1"), QStringLiteral("vd_icone_language")},
        {QStringLiteral("subbtn1"), QStringLiteral("vd_icone_flag_brasil")},
        {QStringLiteral("subbtn2"), QStringLiteral("vd_icone_flag_usa")},
        {QStringLiteral("mbtn2"), QStringLiteral("vd_icone_profile")},
        {QStringLiteral("mbtn4"), QStringLiteral("vd_icone_adicionar")},
        {QStringLiteral("mbtn3"), QStringLiteral("vd_icone_estrela")},
        {QStringLiteral("mbtn5"), QStringLiteral("vd_icone_triangulo")},
        {QStringLiteral("mbtn10"), QStringLiteral("vd_icone_profile")},
        {QStringLiteral("mbtn6"), QStringLiteral("vd_icone_tutorial")},
        {QStringLiteral("mbtn7"), QStringLiteral("vd_icone_boca")},
        {QStringLiteral("mbtn8"), QStringLiteral("vd_icone_quelvo_vd")},
        {QStringLiteral("sair"), QStringLiteral("vd_icone_fechar")},
    };
    if (viewKey == QLatin1String("mbtn9"))
        return JoomlaUtils::isUserLogged() ? QStringLiteral("vd_icone_deslogar") : QStringLiteral("vd_icone_logar");
    return icons.value(viewKey);
}
} // namespace

const QString &RendererListVerticalMenu::inviteMessage()
{
    static const QString message = QStringLiteral(
        "Oi! Você conhece o Quelvo? É a primeira plataforma de blogs de moda e lifestyle do mundo. Eu já baixei o "
        "aplicativo e acho que você vai gostar! ;)");
    return message;
}

RendererListVerticalMenu::RendererListVerticalMenu(quelvo *app, QObject *parent) : QObject(parent), m_app(app)
{
    // The tap's steps use m_app without testing it, so a row needs its app from the start.
    Q_ASSERT(app);
}

void RendererListVerticalMenu::setData(const VerticalMenuItem &item)
{
    // An empty item is stored too, but the sub-rows and icon stay as they were and dataChanged()
    // is not sent.
    m_item = item;
    if (item.isEmpty())
        return;
    // qDeleteAll() frees the rows but leaves their pointers in the list, so clear() has to follow.
    qDeleteAll(m_subitens);
    m_subitens.clear();
    for (const VerticalMenuItem &child : item.filhos) {
        // Sub-rows are children of this row and send their selection requests here, not to the
        // menu's list.
        auto *row = new RendererListVerticalMenu(m_app, this);
        row->setData(child);
        connect(row, &RendererListVerticalMenu::selectRequested, this, &RendererListVerticalMenu::selectSubitem);
        m_subitens << row;
    }
    m_icon = iconOf(item.viewKey);
    m_iconFilled = item.viewKey == QLatin1String("mbtn3");
    emit dataChanged();
}

void RendererListVerticalMenu::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

void RendererListVerticalMenu::resetState()
{
    setSelected(false);
    if (m_menuAberto) {
        m_menuAberto = false;
        emit menuAbertoChanged();
    }
    m_viewTeste = nullptr;
    for (RendererListVerticalMenu *sub : std::as_const(m_subitens))
        sub->resetState();
}

void RendererListVerticalMenu::selectSubitem(RendererListVerticalMenu *row)
{
    // Keeps one sub-row selected at a time: a tap on the second selects it and clears the first.
    for (RendererListVerticalMenu *r : std::as_const(m_subitens))
        r->setSelected(r == row);
}

void RendererListVerticalMenu::menuitem_clickHandler()
{
    // The request goes out before the action because the language row's action sets the selection
    // itself and must have the last word.
    emit selectRequested(this);
    hgroup2_clickHandler(m_item.viewKey);
}

void RendererListVerticalMenu::hgroup2_clickHandler(const QString &viewKey)
{
    // The stack's requests below run after this tap, so `active` stays the top of the stack.
    View *active = m_app->mainvn()->activeView();
    // The origin word tells apart two ways into one view class: "mbtnHomeVelisa" opens
    // kViewVelisaFotos with kInicio, "mbtn3" with kVimDoMenu.
    const QVariantMap inicio{{kVisaoSalvo, kInicio}};
    const QVariantMap vimDoMenu{{kVisaoSalvo, kVimDoMenu}};
    const Target feedHome{kViewVelisaFotos, inicio, kInicio};

    if (viewKey == QLatin1String("mbtnHomeVelisa")) {
        commonTail(active, feedHome, false);
    } else if (viewKey == QLatin1String("mbtn11")) {
        commonTail(active, {kViewQuelvoHome, {}, kOrigemPadrao}, false);
    } else if (viewKey == QLatin1String("mbtn1")) {
        // The first tap opens the row and leaves it selected; the second closes it and takes the
        // selection off again.
        m_menuAberto = !m_menuAberto;
        emit menuAbertoChanged();
        setSelected(m_menuAberto);
        // Has to be set before commonTail(), which compares it with `active` to keep the menu
        // open.
        m_viewTeste = active;
        commonTail(active, feedHome, true);
    } else if (viewKey == QLatin1String("subbtn1") || viewKey == QLatin1String("subbtn2")) {
        languageChange(viewKey == QLatin1String("subbtn1") ? QStringLiteral("pt_BR") : QStringLiteral("en_US"));
        commonTail(active, feedHome, false);
    } else if (viewKey == QLatin1String("mbtn2")) {
        commonTail(active, {kViewUsuarioCadastro, {}, kOrigemPadrao}, false);
    } else if (viewKey == QLatin1String("mbtn4")) {
        invite();
    } else if (viewKey == QLatin1String("mbtn3")) {
        commonTail(active, {kViewVelisaFotos, vimDoMenu, kVimDoMenu}, false);
    } else if (viewKey == QLatin1String("mbtn5")) {
        commonTail(active, {kViewVelisaVideos, vimDoMenu, kVimDoMenu}, false);
    } else if (viewKey == QLatin1String("mbtn10")) {
        commonTail(active, {kViewQuelvoBlogueiras, {}, kOrigemPadrao}, false);
    } else if (viewKey == QLatin1String("mbtn6")) {
        commonTail(active, {kViewVelisaTutorial, {}, kOrigemPadrao}, false);
    } else if (viewKey == QLatin1String("mbtn7")) {
        commonTail(active, {kViewSobreVelisa, QVariantMap(), kOrigemPadrao}, false);
    } else if (viewKey == QLatin1String("mbtn8")) {
        commonTail(active, {kViewSobre, {}, kOrigemPadrao}, false);
    } else if (viewKey == QLatin1String("mbtn9")) {
        const QString target = logout();
        commonTail(active, {target, {}, kOrigemPadrao}, false);
    } else if (viewKey == QLatin1String("sair")) {
        m_app->showExitAppDialogConfirmation();
    }
}

void RendererListVerticalMenu::commonTail(View *active, const Target &target, bool languageRow)
{
    // Only the "mbtn1" branch sets m_viewTeste, so this holds there whenever a view is active. A
    // language sub-row is an object of its own with an empty m_viewTeste, so its tap closes the
    // menu.
    const bool testeIsActive = m_viewTeste && m_viewTeste == active;
    if (!testeIsActive)
        m_app->showVerticalMenu();
    // The end of the menu's closing slide switches them on again.
    m_app->mainvn()->setTransitionsEnabled(false);

    // A tap on "mbtn8" while kViewSobre is active pushes nothing and refreshes that view. For the
    // language row testeIsActive blocks the push, so the active view is kept whatever its class.
    // With no active view the target is pushed.
    if ((!active || active->className() != target.viewClass) && !testeIsActive) {
        m_app->mainvn()->pushView(target.viewClass, target.data);
        return;
    }
    if (!active)
        return;
    // A view without data gets an empty map, so the origin word can still be stored.
    QVariant data = active->data();
    if (!data.isValid() || data.isNull())
        data = QVariantMap();
    // Data that takes no new field is left as it is; a view without its own `atualiza` ignores the call.
    if (data.typeId() != QMetaType::QVariantMap)
        return;
    // toMap() gives a copy, so the map has to go back through setData(). The view's other fields
    // are kept; only kVisaoSalvo is added or overwritten.
    QVariantMap fields = data.toMap();
    fields.insert(kVisaoSalvo, target.origin);
    active->setData(fields);
    if (!languageRow)
        active->atualiza(target.origin);
}

void RendererListVerticalMenu::languageChange(const QString &locale)
{
    // The locale is replaced first, so that texts looked up by the new home view and by the
    // event's listeners come from the new language.
    ResourceBundle::instance()->setLocaleChain({locale});
    m_app->mainvn()->popView();
    m_app->mainvn()->pushView(m_app->homeViewClass());
    m_app->events()->dispatchEvent(AppEvents::kConstroiMenu);
}

QString RendererListVerticalMenu::logout()
{
    // One row serves both directions: a logged-in user is logged out and sent to the home view,
    // anyone else goes to the login view. The login is read once, before the logout calls, so the
    // target rests on the state at the tap.
    const bool logged = JoomlaUtils::isUserLogged();
    const QString target = logged ? m_app->homeViewClass() : QString(kViewLogin);
    if (JoomlaUtils::isFacebookUser())
        FacebookManagerUtilsSpreadium::doLogout();
    if (logged)
        m_app->doLogout();
    // Dispatched on both paths and after the logout calls, so listeners find the session already
    // ended.
    m_app->events()->dispatchEvent(AppEvents::kConstroiMenu);
    return target;
}

bool RendererListVerticalMenu::testaLogado()
{
    // Without a request or a next step the gate remembers nothing.
    return AlertCadastrar::testaLogado();
}

void RendererListVerticalMenu::invite()
{
    // The client is asked for before the login gate, so this happens even when the tap ends at the
    // login sheet.
    FacebookClient *client = FacebookManagerUtilsSpreadium::ensureClient();
    if (!testaLogado())
        return;
    // A client that knows why it cannot invite (the desktop stand-in) tells the user; otherwise
    // an invite without Facebook does nothing.
    const auto tell = [](const QString &notice) {
        if (!notice.isEmpty())
            Alert::showMessage(notice);
    };
    if (!client || !client->isSupported()) {
        tell(client ? client->unsupportedNotice() : QString());
        return;
    }
    // init() runs at every invite and comes before the authentication test; authenticate() is
    // called only when that test fails.
    client->init(m_app->getFacebookId(), QString());
    if (!client->isAuthenticated())
        client->authenticate(QString::fromLatin1(FacebookManagerUtilsSpreadium::kPermissions));
    client->appRequest(inviteMessage(), QString::fromLatin1(kInviteTitle));
    tell(client->appRequestNotice());
}
