#pragma once

#include <QPointer>
#include <QString>
#include <optional>

#include "components/comentariorecord.h"
#include "components/threaditem.h"

class AppEvent;
class ComentariosModel;
class RespostasModel;
class TextInputRestrictVelisaDurvane;
Q_MOC_INCLUDE("components/comentariosmodel.h")
Q_MOC_INCLUDE("components/textinput/textinputrestrictvelisadurvane.h")

// One comment of the thread: its like, its report, and, while it is open ("aberto"), its replies
// and a box to answer it. It belongs to its row of the comment list and keeps what it changes
// there (like count and flag, replies, reply count and flag), so a view that shows the row again
// shows the same. The replies list is made when the item first opens.
class ComentariosListSkin : public ThreadItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comment items belong to their list.")
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(RespostasModel *respostas READ respostas NOTIFY stateChanged)
    Q_PROPERTY(TextInputRestrictVelisaDurvane *mensagem READ mensagem CONSTANT)
    Q_PROPERTY(bool isVelisa READ isVelisa CONSTANT)
public:
    static constexpr const char *kTipo = "comentario";
    static constexpr const char *kFechado = "fechado";
    static constexpr const char *kAberto = "aberto";
    // A reply is cut to this many characters, like a comment.
    static constexpr int kMaxReplyLength = 1000;

    ComentariosListSkin(ComentariosModel *comments, int row);
    ~ComentariosListSkin() override;

    // The record the item shows.
    const CommentRecord &data() const;
    int row() const { return m_row; }
    // The replies list's content: the record's replies, or none without a record or replies.
    static std::optional<QList<ReplyRecord>> getDataProvider4SubComentario(const CommentRecord *record);

    QString state() const { return QString::fromLatin1(m_aberto ? kAberto : kFechado); }
    bool isAberto() const { return m_aberto; }
    // Made when the item first opens; nullptr until then.
    RespostasModel *respostas() const { return m_respostas; }
    // The reply box's input.
    TextInputRestrictVelisaDurvane *mensagem() const { return m_mensagem; }
    bool isVelisa() const;

    // A tap on the comment: opens it, or closes it when open.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void setAberto(bool aberto);
    // A tap on the heart: a like of the comment (every tap sends one).
    Q_INVOKABLE void coracaoClicked();
    // The reply box's enter key or send button: sends the input's text as a reply. A blank text,
    // or a send while one is under way, is ignored.
    Q_INVOKABLE void enviarResposta();

    // The row now holds another record; a record of another comment closes the item.
    void recordReplaced(bool sameComment);

protected:
    RequestUrl reportAddress(const QString &reason) const override;
    void reportAnswered(const QVariant &answer) override;

private:
    void listen();
    void likeConfirmed();
    void replyConfirmed(const AppEvent &event);
    void syncHeart();

    QPointer<ComentariosModel> m_comments;
    int m_row;
    bool m_aberto = false;
    RespostasModel *m_respostas = nullptr;
    TextInputRestrictVelisaDurvane *m_mensagem;
    bool m_listening = false;
    QString m_sentReply;

signals:
    void stateChanged();
};
