/*
 * Defines the category objects the header declares, once for the whole program; QtInfoMsg makes
 * info the lowest level lcDevice logs by default.
 */
#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcApp, "quelvo.app")
Q_LOGGING_CATEGORY(lcNetwork, "quelvo.network")
Q_LOGGING_CATEGORY(lcStore, "quelvo.store")
Q_LOGGING_CATEGORY(lcNavigation, "quelvo.navigation")
Q_LOGGING_CATEGORY(lcPictures, "quelvo.pictures")
Q_LOGGING_CATEGORY(lcDevice, "quelvo.device", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFacebook, "quelvo.facebook")
Q_LOGGING_CATEGORY(lcPush, "quelvo.push")
Q_LOGGING_CATEGORY(lcForms, "quelvo.forms")
Q_LOGGING_CATEGORY(lcWeb, "quelvo.web")
