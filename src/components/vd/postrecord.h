#pragma once
// The post and media item records of the feed answers ("fotos2", "videos", "tutorial"): each `post`
// element of the grid answer is read once, here, into a PostRecord with its MediaItemRecords; nothing
// past these readers looks at the answer tree again.

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// One `item` of a post: a picture, or the still of a video. Texts as the answer gives them.
struct MediaItemRecord
{
    // Address of the picture (of the still, for a video); unset when the element was missing.
    std::optional<QString> imagem;
    QString media_id;       // identifier of the media item
    QString media_conteudo; // identifier of the post the item belongs to
    QString tipo;           // video service of a video item: "youtube" or "vimeo"
    QString idvideo;        // identifier of the video at that service

    // The address a page loads: `imagem`, or "undefined" when the item has none (which fails to load
    // and shows the picture's failure look).
    QString getImageURL() const { return imagem.value_or(QStringLiteral("undefined")); }
    // `media_id` and `media_conteudo` taken as whole numbers.
    qint64 mediaId() const;
    qint64 postId() const;

    bool operator==(const MediaItemRecord &o) const
    {
        return imagem == o.imagem && media_id == o.media_id && media_conteudo == o.media_conteudo && tipo == o.tipo &&
               idvideo == o.idvideo;
    }
};

// One `post` of a feed answer. Every field is the text of the element of the same name (`txt_tempo`
// is `tempo_publicado`); a missing element reads as "". Flags are the text "1" when set.
struct PostRecord
{
    QString comentarios;
    QString comentei;
    QString curti;
    QString curtidas;
    QString salvei;
    QString id;
    QString id_video;
    QString titulo;
    QString title;
    QString url;
    QString tem_video;
    QString tem_foto;
    QString id_elemento;
    QString id_blogueira;
    QString tipo_elemento;
    QString txt_tempo;
    QString nome_blog;
    // Every `item` of the post in answer order: one gives a list of one, none an empty list. The
    // carousel shows it.
    QList<MediaItemRecord> filhos;

    bool operator==(const PostRecord &o) const;
};

namespace feedrecords {

// A text taken as a whole number: a number is cut toward zero ("12.9" is 12, "-3.5" is -3, "12e4" is
// 120000, surrounding blanks allowed); anything else, and a number beyond the range, gives 0.
qint64 wholeNumber(const QString &text);

// One element of the decoded answer. An element without the named children (or a bare text) reads
// with every field missing.
MediaItemRecord readMediaItem(const QVariant &item);
PostRecord readPost(const QVariant &post);
// Every `post` of the first `griddata` of a grid answer (html > body > pre > xml > griddata), in
// answer order; none when the answer is empty, bare text or of another shape.
QList<PostRecord> readPosts(const QVariant &answer);

} // namespace feedrecords
