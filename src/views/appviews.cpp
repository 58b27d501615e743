/*
 * Gives the view registry a name, a factory and a retention rule for each screen. registerAppViews
 * sets the layout base address and then passes the classes one by one to add, which compares the
 * name with the class's own meta-object before it registers anything.
 */
#include "views/appviews.h"

#include "components/comentarios.h"
#include "platform/logging.h"
#include "platform/viewregistry.h"
#include "views/viewlogin.h"
#include "views/viewnames.h"
#include "views/viewquelvoblogueiras.h"
#include "views/viewquelvohome.h"
#include "views/viewrecuperarsenha.h"
#include "views/viewsobre.h"
#include "views/viewsobrevelisa.h"
#include "views/viewtampa.h"
#include "views/viewusuariocadastro.h"
#include "views/viewvelisahtmlrenderer.h"
#include "views/viewvelisafotos.h"
#include "views/viewvelisatutorial.h"
#include "views/viewvelisavideos.h"

namespace {
// Registers T under its name constant, which must be the class's own name (its layout is found by it).
template <class T>
void add(ViewRegistry &registry, QLatin1String name,
         ViewRegistry::Retention retention = ViewRegistry::Retention::DestroyWhenCovered)
{
    // A class without its Q_OBJECT macro reports the name of its base class and is refused here
    // too. The refusal is logged and the remaining classes are still registered.
    if (name != QLatin1String(T::staticMetaObject.className())) {
        qCCritical(lcNavigation, "The view name %s is not its class's name %s: the class is not registered",
                   name.data(), T::staticMetaObject.className());
        return;
    }
    // The registry receives a function that makes a new view, not a view object.
    registry.add(
        name, [] { return new T; }, retention);
}
} // namespace

void registerAppViews()
{
    using namespace ViewNames;
    using Retention = ViewRegistry::Retention;
    ViewRegistry &registry = ViewRegistry::instance();
    registry.setLayoutBase(QUrl(QStringLiteral("qrc:/Quelvo/Ui/")));
    // The home, photo and video screens ask for KeepAlive; the others take the DestroyWhenCovered
    // default of add.
    add<ViewQuelvoHome>(registry, kViewQuelvoHome, Retention::KeepAlive);
    add<ViewVelisaTutorial>(registry, kViewVelisaTutorial);
    add<ViewVelisaFotos>(registry, kViewVelisaFotos, Retention::KeepAlive);
    add<ViewTampa>(registry, kViewTampa);
    add<ViewLogin>(registry, kViewLogin);
    add<ViewUsuarioCadastro>(registry, kViewUsuarioCadastro);
    add<ViewVelisaVideos>(registry, kViewVelisaVideos, Retention::KeepAlive);
    add<ViewQuelvoBlogueiras>(registry, kViewQuelvoBlogueiras);
    add<ViewSobre>(registry, kViewSobre);
    add<ViewSobreVelisa>(registry, kViewSobreVelisa);
    add<Comentarios>(registry, kComentarios);
    add<ViewVelisaHtmlRenderer>(registry, kViewVelisaHtmlRenderer);
    add<ViewRecuperarSenha>(registry, kViewRecuperarSenha);
}
