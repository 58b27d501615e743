#pragma once

#include <QLoggingCategory>

// The app's logging categories, one per area. Write qCWarning(lcStore) and friends, never bare
// qWarning/qDebug; QT_LOGGING_RULES turns an area on or off ("quelvo.network.debug=true").
// A new area gets its category here.
Q_DECLARE_LOGGING_CATEGORY(lcApp)        // quelvo.app: the application object and start-up
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)    // quelvo.network: requests and their answers
Q_DECLARE_LOGGING_CATEGORY(lcStore)      // quelvo.store: the local store and the credential store
Q_DECLARE_LOGGING_CATEGORY(lcNavigation) // quelvo.navigation: view stacks and the view registry
Q_DECLARE_LOGGING_CATEGORY(lcPictures)   // quelvo.pictures: picture loading, skins and cache
Q_DECLARE_LOGGING_CATEGORY(lcDevice)     // quelvo.device: device services (debug off by default)
Q_DECLARE_LOGGING_CATEGORY(lcFacebook)   // quelvo.facebook: the Facebook client
Q_DECLARE_LOGGING_CATEGORY(lcPush)       // quelvo.push: push registration
Q_DECLARE_LOGGING_CATEGORY(lcForms)      // quelvo.forms: text inputs and field validators
Q_DECLARE_LOGGING_CATEGORY(lcWeb)        // quelvo.web: web views, their pages' calls and links
