#pragma once
// The stand-in player pages of the two video services: "/v/<id>" (the YouTube-style player, which
// waits for a cue) and "/video/<clip>" (the Vimeo-style player, which plays its clip). Each page
// draws a short clip of its own on a canvas, so that no codec is needed, and answers the app's
// player calls (window.quelvoPlayerCall(name, args): cue, play, pause, stop, setSize, dispose)
// through the page bridge "quelvoPlayer", to which it sends its notices: "ready" once the bridge is
// there, "state" with each change (-1 unstarted, 0 ended, 1 playing, 2 paused, 5 cued).

#include "answerwriter.h"

class ContentServer;

namespace videoplayerpages {

// The clip's length.
constexpr int clipSeconds = 8;

void install(ContentServer &server);
ContentAnswer page(const QString &service, const QString &id);

} // namespace videoplayerpages
