/*
 * Merges the stored flags of the two swipe hints into one shared state and completes each hint in
 * the store and in memory together.
 */
#include "utils/tutorialutils.h"

#include "platform/answerreaders.h"
#include "utils/sessioncookieutils.h"

TutorialUtils::State TutorialUtils::s;

bool TutorialUtils::storedDone(const char *key)
{
    bool ok = false;
    const double value = answerreaders::numberOf(SessionCookieUtils::getCookieVal(QString::fromLatin1(key)), &ok);
    return ok && value == 1;
}

void TutorialUtils::setTutorialSwipeXAcabou()
{
    if (s.xDone)
        return;
    SessionCookieUtils::setCookieVal(QString::fromLatin1(kSwipeTutorialX), 1);
    s.xDone = true;
    // This hint has just become done, so the other flag alone decides: with yDone still false,
    // acabou stays false.
    s.acabou = s.yDone;
    s.tutorialAtual = QString::fromLatin1(kNone);
}

void TutorialUtils::setTutorialSwipeYAcabou()
{
    if (s.yDone)
        return;
    SessionCookieUtils::setCookieVal(QString::fromLatin1(kSwipeTutorialY), 1);
    s.yDone = true;
    s.acabou = s.xDone;
    s.tutorialAtual = QString::fromLatin1(kNone);
}

void TutorialUtils::init()
{
    if (storedDone(kSwipeTutorialX))
        s.xDone = true;
    if (storedDone(kSwipeTutorialY))
        s.yDone = true;
    s.acabou = s.xDone && s.yDone;
}
