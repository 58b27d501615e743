/*
 * Sets the folder of the layouts and registers the app's view classes with the shared registry.
 * The photo and video feeds are registered with KeepAlive, the others with the registry's default
 * retention. A new view class needs its own line here to be registered with them.
 */
#include "views/appviews.h"

#include "platform/viewregistry.h"
#include "views/viewquelvohome.h"
#include "views/viewlogin.h"
#include "views/viewquelvoblogueiras.h"
#include "views/viewsobre.h"
#include "views/viewsobrevelisa.h"
#include "views/viewtampa.h"
#include "views/viewusuariocadastro.h"
#include "views/viewvelisafotos.h"
#include "views/viewvelisatutorial.h"
#include "views/viewvelisavideos.h"

void registerAppViews()
{
    ViewRegistry &registry = ViewRegistry::instance();
    registry.setLayoutBase(QUrl(QStringLiteral("qrc:/Quelvo/Ui/")));
    registry.add<ViewQuelvoHome>();
    registry.add<ViewVelisaTutorial>();
    registry.add<ViewVelisaFotos>(ViewRegistry::Retention::KeepAlive);
    registry.add<ViewTampa>();
    registry.add<ViewLogin>();
    registry.add<ViewUsuarioCadastro>();
    registry.add<ViewVelisaVideos>(ViewRegistry::Retention::KeepAlive);
    registry.add<ViewQuelvoBlogueiras>();
    registry.add<ViewSobre>();
    registry.add<ViewSobreVelisa>();
}
