#include "exchange/error_xml.h"

#include "core/texto_corto.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace qlm {

namespace {

// The parser's text for bytes its encoding cannot read.
constexpr const char* Mal_Codificado_ex = "Encountered incorrectly encoded content.";

// The parser's texts, their words in place of %1 and %2, and ours; `sin_palabra`, a text ours
// stands for only when its word is empty.
struct Texto_ex {
    const char* ingles;
    const char* nuestro;
    bool sin_palabra = false;
};
constexpr std::array<Texto_ex, 35> Textos_ex{{
    {"Premature end of document.", "acaba sin cerrar sus elementos"},
    {"Opening and ending tag mismatch.", "la etiqueta de cierre no es la que se abrió"},
    {"Extra content at end of document.", "hay más texto tras el final del documento"},
    {"Start tag expected.", "falta la etiqueta de apertura"},
    {"Unexpected '%1'.", "carácter no válido", true},   // a character it does not show
    {"Unexpected '%1'.", "\"%1\" inesperado"},
    {"Expected %1, but got '%2'.", "se esperaba %1 y hay \"%2\""},
    {"Attribute '%1' redefined.", "el atributo \"%1\" está repetido"},
    {"Entity '%1' not declared.", "la entidad \"%1\" no está declarada"},
    {"Namespace prefix '%1' not declared", "el prefijo \"%1\" no está declarado"},
    {"Illegal namespace declaration.", "declaración de espacio de nombres no válida"},
    {"Invalid XML character.", "carácter no válido en XML"},
    {"Invalid XML name.", "nombre no válido en XML"},
    {"Invalid character reference.", "referencia a un carácter no válida"},
    {"Invalid entity value.", "valor de entidad no válido"},
    {"Invalid document.", "documento no válido"},
    {"Invalid XML version string.", "versión de XML no válida"},
    {"Unsupported XML version.", "versión de XML no admitida"},
    {"Invalid attribute in XML declaration.", "atributo no válido en la declaración XML"},
    {"XML declaration not at start of document.", "la declaración XML no está al principio del fichero"},
    {"Encoding %1 is unsupported", "codificación \"%1\" no admitida"},
    {"%1 is an invalid encoding name.", "\"%1\" no es un nombre de codificación"},
    {Mal_Codificado_ex, "hay texto mal codificado"},
    {"Standalone accepts only yes or no.", "standalone solo admite yes o no"},
    {"The standalone pseudo attribute must appear after the encoding.", "standalone va después de encoding"},
    {"Sequence ']]>' not allowed in content.", "la secuencia \"]]>\" no se admite en el texto"},
    {"Self-referencing entity detected.", "una entidad se contiene a sí misma"},
    {"Recursive entity detected.", "una entidad se contiene a sí misma"},
    {"Reference to unparsed entity '%1'.", "referencia a la entidad sin analizar \"%1\""},
    {"Reference to external entity '%1' in attribute value.", "referencia a la entidad externa \"%1\" en un atributo"},
    {"Expected character data.", "se esperaba texto"},
    {"Invalid processing instruction name.", "nombre de instrucción de proceso no válido"},
    {"%1 is an invalid processing instruction name.", "\"%1\" no es un nombre de instrucción de proceso"},
    {"Unexpected character '%1' in public id literal.", "carácter \"%1\" inesperado en un identificador público"},
    {"%1 is an invalid PUBLIC identifier.", "\"%1\" no es un identificador PUBLIC"},
}};

// The parser's text as a pattern: %1 and %2 take any words, captured as "p1" and "p2" (a
// translation may put them the other way round).
QRegularExpression patron_ex(const QString& suyo) {
    QString p = QRegularExpression::escape(suyo);
    for (const char* n : {"1", "2"})
        p.replace(QRegularExpression::escape(u'%' + QLatin1String(n)), QStringLiteral("(?<p") + QLatin1String(n) + QStringLiteral(">.*)"));
    return QRegularExpression(u'^' + p + u'$', QRegularExpression::DotMatchesEverythingOption);
}

// The decoder the reader reads `bytes` with: the encoding of their byte order mark or of their
// first characters (UTF-16, UTF-32), else the one their XML declaration names, else UTF-8.
QStringDecoder decodificador_ex(QByteArrayView bytes) {
    if (const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForData(bytes, u'<'))
        return QStringDecoder(*e);
    static const QRegularExpression declaracion(QStringLiteral(R"(^<\?xml[^>]*\sencoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    const QRegularExpressionMatch m = declaracion.match(QString::fromLatin1(bytes.first(std::min<qsizetype>(bytes.size(), 200))));
    if (m.hasMatch())
        if (QStringDecoder d(m.captured(1).toLatin1().constData()); d.isValid()) return d;
    return QStringDecoder(QStringConverter::Utf8);
}

// The line of the first character of `bytes` their encoding cannot read, counted as the reader
// counts lines (a break is LF, CR LF or CR alone); the last line when every character reads. The
// bytes go through one decoder in chunks, a second following a chunk behind; in the chunk where
// the first meets the fault, the second goes byte by byte up to it.
int64_t linea_mal_codificada_ex(QByteArrayView bytes) {
    QStringDecoder delante = decodificador_ex(bytes), detras = decodificador_ex(bytes);
    int64_t linea = 1;
    bool tras_cr = false;
    const auto cuenta = [&](const QString& s) {
        for (const QChar c : s) {
            if (c == u'\n' && !tras_cr) ++linea;
            else if (c == u'\r') ++linea;
            tras_cr = c == u'\r';
        }
    };
    constexpr qsizetype Trozo = 4096;
    for (qsizetype a = 0; a < bytes.size(); a += Trozo) {
        const QByteArrayView trozo = bytes.sliced(a, std::min(Trozo, bytes.size() - a));
        // (The decoders decode when their result is taken as a text.)
        const QString adelantado = delante(trozo);
        if (!delante.hasError()) {
            cuenta(detras(trozo));
            continue;
        }
        for (qsizetype i = 0; i < trozo.size(); ++i) {
            const QString s = detras(trozo.sliced(i, 1));
            if (detras.hasError()) break;
            cuenta(s);
        }
        break;
    }
    return linea;
}

// A word the parser quotes, for the message: its "'a' or 'b'" lists (or as the toolkit's
// translation joins them) ours with "o", cut after 40 characters.
QString palabra_ex(QString t) {
    const QString o = QCoreApplication::translate("QXmlStream", "%1 or '%2'").arg(QString(QChar(1)), QString(QChar(2)));
    const qsizetype a = o.indexOf(QChar(1)), b = o.indexOf(QChar(2));
    if (a >= 0 && b > a + 1) t.replace(u'\'' + o.mid(a + 1, b - a - 1), QStringLiteral("' o '"));
    return Texto_Corto(t, 40);
}

// Where no text of ours matches (a parser of another version, or a translation of its texts that
// is not the toolkit's own), the kind of error.
QString por_clase_ex(QXmlStreamReader::Error e) {
    switch (e) {
    case QXmlStreamReader::PrematureEndOfDocumentError: return QStringLiteral("acaba sin cerrar sus elementos");
    case QXmlStreamReader::UnexpectedElementError: return QStringLiteral("elemento inesperado");
    default: return QStringLiteral("el XML no está bien formado");
    }
}

} // namespace

QString Error_XML(const QXmlStreamReader& x, QByteArrayView bytes) {
    if (!x.hasError()) return QString();
    const QString suyo = x.errorString();
    QString texto;
    bool mal_codificado = false;
    for (const Texto_ex& t : Textos_ex) {
        // The parser writes its text in English, or through the translation of the toolkit's
        // texts the program has loaded for its language.
        QRegularExpressionMatch m = patron_ex(QString::fromLatin1(t.ingles)).match(suyo);
        if (!m.hasMatch()) m = patron_ex(QCoreApplication::translate("QXmlStream", t.ingles)).match(suyo);
        if (!m.hasMatch() || (t.sin_palabra && !m.captured(QStringLiteral("p1")).isEmpty())) continue;
        texto = QString::fromUtf8(t.nuestro);
        // Their "'a' or 'b'" lists are ours with "o".
        for (const char* k : {"1", "2"})
            if (m.hasCaptured(QStringLiteral("p") + QLatin1String(k)))
                texto.replace(u'%' + QLatin1String(k), palabra_ex(m.captured(QStringLiteral("p") + QLatin1String(k))));
        mal_codificado = std::string_view(t.ingles) == Mal_Codificado_ex;
        break;
    }
    if (texto.isEmpty()) texto = por_clase_ex(x.error());
    const int64_t linea = mal_codificado ? linea_mal_codificada_ex(bytes) : x.lineNumber();
    return texto + QStringLiteral(" (línea ") + QString::number(linea) + u')';
}

} // namespace qlm
