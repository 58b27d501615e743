#pragma once

#include <QString>

// The swipe-hint state: one for the whole app, shared by every media carousel. The horizontal hint
// ("X") invites a sideways swipe, the vertical one ("Y") an upward swipe; each is shown until the
// user has done that swipe once, and its done flag is kept in the local store across runs. The app
// events AppEvents::kScrollHorizontal and kScrollVertical complete them.
class TutorialUtils
{
public:
    static constexpr const char *kSwipeTutorialX = "_swipeTutorialX";
    static constexpr const char *kSwipeTutorialY = "_swipeTutorialY";
    // Values of tutorialAtual.
    static constexpr const char *kHorizontal = "X";
    static constexpr const char *kVertical = "Y";
    static constexpr const char *kNone = "none";

    // The hint in force: "X", "Y" or "none"; "X" at every start of the app.
    static QString tutorialAtual() { return s.tutorialAtual; }
    static void setTutorialAtual(const QString &value) { s.tutorialAtual = value; }

    static bool getTutorialSwipeXAcabou() { return s.xDone; }
    static bool getTutorialSwipeYAcabou() { return s.yDone; }
    // Both hints done.
    static bool acabou() { return s.acabou; }

    // Mark a hint done: stores its key = 1, sets its flag (and acabou with the other one) and sets
    // tutorialAtual to "none". A hint already done changes nothing.
    static void setTutorialSwipeXAcabou();
    static void setTutorialSwipeYAcabou();
    // Takes the stored flags (the number 1 or the text "1" sets a flag); never clears a flag and
    // leaves tutorialAtual alone.
    static void init();

    // Back to the state of a new process (tests).
    static void resetForTests() { s = State(); }

private:
    struct State
    {
        QString tutorialAtual = QString::fromLatin1(kHorizontal);
        bool xDone = false;
        bool yDone = false;
        bool acabou = false;
    };
    static bool storedDone(const char *key);
    static State s;
};
