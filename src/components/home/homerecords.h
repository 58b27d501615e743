#pragma once

// The records of the home grid ("ListarNoticiasBlogueiras") and of the bloggers list
// ("ListarBlogueiras"), and the favourite answer ("FavoritarBlogueiras"), read once from the record
// answers. Each field is the text of its element's `valor`, as the answer gives it.

#include <QList>
#include <QString>
#include <QVariant>

// One post of the home grid.
struct TileRecord
{
    QString id;              // the post's id, the feeds' `id_elemento`
    QString id_blogueira;    // the blogger's id
    QString NoticiaPic;      // address of the post's picture
    QString BlogueiraPic;    // address of the blogger's picture
    QString nomeDaBlogueira; // the blogger's name
    QString favoritada;      // the favourite flag: any integer but 0 marks a favourite
    QString dataPublicacao;  // `data_inclusao`
    QString isVideo;         // "1" for a video post

    // Whether `isVideo` equals 1 (as a number, so " 1" and "1.0" do too).
    bool isVideoPost() const;
    bool operator==(const TileRecord &o) const;
};

// One blogger of the bloggers list.
struct BloggerRecord
{
    QString id;
    QString BlogueiraPic;
    QString nomeDaBlogueira;
    QString favoritada;     // the favourite flag: exactly the integer 1 marks a favourite
    QString dataPublicacao; // `dataCriacao`

    bool operator==(const BloggerRecord &o) const;
};

namespace homerecords {

// How an answer read: the empty text, not readable (the root, `message`, `success` or a field
// missing), or read.
enum class Outcome { Empty, Unreadable, Read };

template <class Record> struct ListAnswer
{
    Outcome outcome = Outcome::Unreadable;
    // The records in answer order; none when `success` is not 1.
    QList<Record> records;
};

// A record answer's list: when `success` is 1, every `noticia` of `noticias` (one or several; none
// is unreadable), each with all of its fields; any other `success` gives no records.
ListAnswer<TileRecord> readTiles(const QVariant &answer);
ListAnswer<BloggerRecord> readBloggers(const QVariant &answer);

struct FavouriteAnswer
{
    Outcome outcome = Outcome::Unreadable;
    QString favoritada;
};
// `message`, `success` and `favoritada` must be present; `success` is not tested.
FavouriteAnswer readFavourite(const QVariant &answer);

// A flag text taken as an integer, as the stars read it: cut toward zero, 0 for no number.
qint64 flagValue(const QString &text);

} // namespace homerecords
