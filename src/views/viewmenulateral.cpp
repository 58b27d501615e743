#include "views/viewmenulateral.h"

#include "components/renderelemento.h"
#include "events/appevents.h"
#include "quelvo.h"
#include "utils/joomlautils.h"

ViewMenuLateral::ViewMenuLateral(quelvo *app) : View(app), m_app(app)
{
    Q_ASSERT(app);
}

void ViewMenuLateral::creationComplete()
{
    constroiLista();
    m_app->events()->addEventListener(AppEvents::kConstroiMenu, this,
                                      [this](AppEvent &event) { constroiLista(event.data()); });
}

QList<VerticalMenuItem> ViewMenuLateral::menuItems()
{
    const auto item = [](const char *id, const char *viewKey, const char *labelKey) {
        return VerticalMenuItem{QString::fromLatin1(id), qtTrId(labelKey), QString::fromLatin1(viewKey), {}};
    };
    const bool velisa = quelvo::isVelisa();
    const bool logged = JoomlaUtils::isUserLogged();

    QList<VerticalMenuItem> items;
    if (velisa) {
        items << item("idmbtnHomeVelisa", "mbtnHomeVelisa", "MENU_BUTTON_HOME_VELISA");
        VerticalMenuItem language = item("localebtn", "mbtn1", "MENU_BUTTON_1");
        language.filhos = {item("ptbrbtn", "subbtn1", "MBTN1_SUB_BUTTON_1"),
                           item("enusbtn", "subbtn2", "MBTN1_SUB_BUTTON_2")};
        items << language;
    } else {
        items << item("homequelvo", "mbtn11", "MENU_BUTTON_11");
    }
    if (logged) {
        items << item("profilebtn", "mbtn2", "MENU_BUTTON_2");
        // Read only here: while the device check has not answered it is off and asks again.
        if (RenderElemento::botaoInviteFacebook())
            items << item("invitebtn", "mbtn4", "MENU_BUTTON_4");
        items << item("looksbtn", "mbtn3", "MENU_BUTTON_3") << item("videosbtn", "mbtn5", "MENU_BUTTON_5");
        if (!velisa)
            items << item("listbloguers", "mbtn10", "MENU_BUTTON_10");
    }
    items << item("tutorialbtn", "mbtn6", "MENU_BUTTON_6");
    if (velisa)
        items << item("aboutvbtn", "mbtn7", "MENU_BUTTON_7");
    items << item("aboutqvbtn", "mbtn8", "MENU_BUTTON_8");
    items << item("logout", "mbtn9", logged ? "MENU_BUTTON_9a" : "MENU_BUTTON_9b");
    items << item("sair", "sair", "SAIR");
    return items;
}

void ViewMenuLateral::constroiLista(const QVariant &)
{
    // The tap that asked for the rebuild may still be running in one of the old rows.
    for (RendererListVerticalMenu *row : std::as_const(m_rows))
        row->deleteLater();
    m_rows.clear();
    for (const VerticalMenuItem &item : menuItems()) {
        auto *row = new RendererListVerticalMenu(m_app, this);
        row->setData(item);
        connect(row, &RendererListVerticalMenu::selectRequested, this, &ViewMenuLateral::select);
        m_rows << row;
    }
    if (!m_rows.isEmpty())
        m_rows.first()->setSelected(true);
    emit rowsChanged();
}

void ViewMenuLateral::select(RendererListVerticalMenu *row)
{
    for (RendererListVerticalMenu *r : std::as_const(m_rows))
        r->setSelected(r == row);
}
