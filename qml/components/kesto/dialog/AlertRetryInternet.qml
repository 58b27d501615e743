import QtQuick

// Retry dialog that may be cancelled.
AlertRetryView {}
