/*
 * Backs one reply row: it looks the reply up in the list model at each use, sends its likes
 * through the interaction controller, and builds and reads its report request. No copy of the
 * record is held here, so the heart and both requests depend on data().
 */
#include "components/filhoscomentarioslistskin.h"

#include "components/comentariosmodel.h"
#include "components/controls/controle_de_interacao.h"
#include "components/kesto/dialog/alert.h"
#include "events/acabei_de_curtir_event.h"
#include "platform/answerreaders.h"
#include "utils/joomlautils.h"

FilhosComentariosListSkin::FilhosComentariosListSkin(RespostasModel *replies, int reply)
    : ThreadItem(replies), m_replies(replies), m_reply(reply)
{
    syncHeart();
    connect(coracaoVD(), &DrawnIcon::clicked, this, &FilhosComentariosListSkin::coracaoClicked);
}

FilhosComentariosListSkin::~FilhosComentariosListSkin() = default;

const ReplyRecord &FilhosComentariosListSkin::data() const
{
    static const ReplyRecord none;
    // The blank record is static so that the returned reference stays valid when the model is gone
    // or the row is past the end: with two replies, row 2 gives the blank one.
    return m_replies && m_reply < m_replies->count() ? m_replies->replyAt(m_reply) : none;
}

void FilhosComentariosListSkin::syncHeart()
{
    coracaoVD()->setCheio(data().eu_curti);
}

void FilhosComentariosListSkin::recordReplaced()
{
    syncHeart();
}

void FilhosComentariosListSkin::coracaoClicked()
{
    Controle_de_interacao *c = meuControle_de_interacao();
    // Only the first tap adds the listener; adding one per tap would run likeConfirmed() several
    // times for a single like.
    if (!m_listening) {
        m_listening = true;
        c->events().addEventListener(QString(Acabei_De_Curtir_Event::ACABEI_DE_CURTIR), this,
                                     [this](AppEvent &) { likeConfirmed(); });
    }
    // The identity is passed again at each tap, because recordReplaced() means the row can hold
    // another reply by now.
    c->setId_elemento(data().idelemento);
    c->setTipo_elemento(QString::fromLatin1(kTipo));
    c->setId_blogueira(data().id_blogueira);
    c->curtir();
}

// The reply's own liked flag decides: a liked reply counts once.
void FilhosComentariosListSkin::likeConfirmed()
{
    // The QPointer reads null once the model is destroyed, which can happen before the like is
    // confirmed.
    if (!m_replies)
        return;
    m_replies->comments()->updateReply(m_replies->commentRow(), m_reply, [](ReplyRecord &r) {
        if (!r.eu_curti)
            r.likes = commentrecords::plusOne(r.likes);
        r.eu_curti = true;
    });
    syncHeart();
}

RequestUrl FilhosComentariosListSkin::reportAddress(const QString &reason) const
{
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("enviardenuncia"));
    url.add({{QStringLiteral("mensagem"), reason},
             {QStringLiteral("idelemento"), data().idelemento},
             {QStringLiteral("tipoelemento"), QString::fromLatin1(kTipoDenuncia)},
             {QStringLiteral("idpost"), data().idPost},
             {QStringLiteral("idpai"), data().idPai}});
    return url;
}

// Sent when the griddata holds two or more data elements.
void FilhosComentariosListSkin::reportAnswered(const QVariant &answer)
{
    using namespace answerreaders;
    const bool sent = asList(child(gridData(answer), QStringLiteral("data"))).size() >= 2;
    Alert::showMessage(QString::fromUtf8(sent ? kDenunciaEnviada : kDenunciaNaoEnviada));
}
