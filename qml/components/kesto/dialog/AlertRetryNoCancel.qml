import QtQuick

// Retry dialog of the start-up check: only a good answer closes it.
AlertRetryView {}
