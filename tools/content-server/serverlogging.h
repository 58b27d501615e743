#pragma once

#include <QLoggingCategory>

// The local content server's logging category: quelvo.contentserver.
Q_DECLARE_LOGGING_CATEGORY(lcContentServer)
