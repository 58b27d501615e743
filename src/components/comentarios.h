#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include "platform/view.h"

class AppEvent;
class ComentariosModel;
class Controle_de_interacao;
class HTTPServiceOrvani;
class TextAreaRestrictVelisaDurvane;
class footerVelisaDurvane;
struct ThreadAnswer;
Q_MOC_INCLUDE("components/comentariosmodel.h")
Q_MOC_INCLUDE("components/footer/footervelisadurvane.h")
Q_MOC_INCLUDE("components/textinput/textarearestrictvelisadurvane.h")

// The comment thread of one post, opened from a footer's comment button with the footer's values
// as navigation data: its own footer for the post, the comment list (each comment with its
// replies) and a comment box. It loads the thread once per screen ("abrir_tela_comentarios") and
// sends comments through its own interaction controller.
//
// A confirmed comment is appended with the text that was sent, once, and announced to every
// footer ("acabei_de_comentar" with the post's id and the kind "fotos"). The confirmation is
// handled by the controller's own listener, so that a comment resumed after a login (when the
// screen that sent it has been replaced by a new one of the same post) is still announced once
// and shown on the comment screen of its post. An answer that names no new comment keeps the box
// and says that the comment was not sent.
class Comentarios : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(footerVelisaDurvane *footer READ footer CONSTANT)
    Q_PROPERTY(ComentariosModel *lista READ lista CONSTANT)
    Q_PROPERTY(TextAreaRestrictVelisaDurvane *mensagem READ mensagem CONSTANT)
    Q_PROPERTY(bool isVelisa READ isVelisa CONSTANT)
    Q_PROPERTY(bool enviando READ enviando NOTIFY enviandoChanged)
public:
    // The comment box takes at most this many characters, so that a request stays within what
    // servers accept.
    static constexpr int kMaxCommentLength = 1000;
    static constexpr const char *kThreadAction = "abrir_tela_comentarios";

    explicit Comentarios(QObject *parent = nullptr);
    ~Comentarios() override;

    void setData(const QVariant &data) override;

    footerVelisaDurvane *footer() const { return m_footer; }
    ComentariosModel *lista() const { return m_lista; }
    TextAreaRestrictVelisaDurvane *mensagem() const { return m_mensagem; }
    bool isVelisa() const;
    // A comment sent and not answered yet.
    bool enviando() const;

    // The post the screen's comments go to (the navigation data's until the thread is read).
    QString postId() const { return m_idElemento; }
    QString postTipo() const { return m_tipoElemento; }
    QString postBlogueira() const { return m_idBlogueira; }
    bool euComentei() const { return m_euComentei; }

    Controle_de_interacao *meuControle_de_interacao() const;
    HTTPServiceOrvani *dataSourceCob() const { return m_dataSourceCob.data(); }

    // The send button: sends the box's text. A blank box, or a send while one is under way, is
    // ignored.
    Q_INVOKABLE void btnEnviar_clickHandler();

signals:
    void enviandoChanged();

protected:
    void creationComplete() override;

private:
    struct SentComment;
    static void commentAnswered(const SentComment &sent, const AppEvent &event);
    void threadAnswer(const QVariant &answer);
    void applyThread(const ThreadAnswer &thread);
    void appendConfirmed(const QString &id, const QString &tipo, const QString &idPost, const QString &text);
    void commentFailed(const QString &text);
    void fillFooter();

    footerVelisaDurvane *m_footer;
    ComentariosModel *m_lista;
    TextAreaRestrictVelisaDurvane *m_mensagem;
    QSharedPointer<Controle_de_interacao> m_controle;
    QSharedPointer<SentComment> m_sent;
    QSharedPointer<HTTPServiceOrvani> m_dataSourceCob;

    QString m_idElemento;
    QString m_tipoElemento;
    QString m_idBlogueira;
    QString m_comentarios;
    QString m_curtidas;
    bool m_euComentei = false;
    bool m_euCurti = false;
    bool m_euSalvei = false;
    QVariantMap m_navigation;
    bool m_threadRequested = false;
};
