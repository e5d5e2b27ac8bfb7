/*
 * Turns stored setting texts into typed values, fills one settings structure from them and writes
 * part of it back. Every value read goes through the one reader inside Ajustes_Shell_Lee, which
 * fetches the text and hands it to a setter. Most setters rest on Texto_A_Doble, whose
 * type-mismatch error is caught by that reader, so the field keeps the value its structure was
 * built with. Ajustes_Shell_Guarda must spell sections and keys exactly as the reader does, or a
 * saved value is not found at the next start.
 */
#include "view/ajustes_shell.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <limits>

namespace qlm {

namespace {


// Throws ErrorVB because that is the type the reader in Ajustes_Shell_Lee catches.
[[noreturn]] void no_convierte() { throw ErrorVB(errores::Tipos_No_Coinciden, Error_Descripcion(13)); }

double redondea_par(double v) { return std::nearbyint(v); } // the FPU default rounds half to even

} // namespace

// Tries hexadecimal, then a decimal point, then a decimal comma: "&HFF" gives 255, and "1,5" fails
// as it stands but gives 1.5 after the replacement. "1.234,5" becomes "1.234.5" and is refused, as
// is an empty text.
double Texto_A_Doble(const QString& t0) {
    const QString t = t0.trimmed();
    if (t.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qlonglong v = t.mid(2).toLongLong(&ok, 16);
        if (!ok) no_convierte();
        return double(v);
    }
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok) {
        QString c = t;
        c.replace(u',', u'.');
        v = c.toDouble(&ok);
    }
    if (!ok || !std::isfinite(v)) no_convierte();
    return v;
}

bool Texto_A_Booleano(const QString& t0) {
    const QString t = t0.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
        t.compare(QStringLiteral("Verdadero"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0 ||
        t.compare(QStringLiteral("Falso"), Qt::CaseInsensitive) == 0)
        return false;
    // Other texts count as numbers, zero being false: "-1" and "0,5" are true, "0" is false.
    return Texto_A_Doble(t) != 0.0;
}

int32_t Texto_A_Long(const QString& t) {
    const double v = redondea_par(Texto_A_Doble(t));
    // Tested before the cast, since casting a double outside the target range is undefined. By now
    // 2.5 has become 2 and 3.5 has become 4.
    if (v < double(std::numeric_limits<int32_t>::min()) || v > double(std::numeric_limits<int32_t>::max()))
        Lanza_Desbordamiento();
    return int32_t(v);
}

int16_t Texto_A_Entero(const QString& t) {
    const double v = redondea_par(Texto_A_Doble(t));
    // The range applies to the rounded value, so the halves differ at the two ends: 32767.5 goes
    // to 32768 and overflows, while -32768.5 goes to -32768 and fits.
    if (v < -32768.0 || v > 32767.0) Lanza_Desbordamiento();
    return int16_t(v);
}

Ajustes_Shell Ajustes_Shell_Lee(QStringList* fallos) {
    Ajustes_Shell a;
    // One value: read, convert; a failing conversion keeps the default and is noted.
    auto lee = [&](const QString& sub, const QString& clave, const QVariant& defecto, auto&& pon,
                   const QString& grupo = Grupo_Quiloma) {
        const QString texto = Ajuste_Lee(grupo, sub, clave, defecto);
        // The setters assign after converting, so a throw leaves the field untouched.
        try {
            pon(texto);
        } catch (const ErrorVB&) {
            // Noted as section and key without the group, for example "Datos/Reja".
            if (fallos) *fallos << sub + u'/' + clave;
        }
    };
    // These build a setter for one field. It holds a reference to that field inside the local a,
    // so it must not be kept after the function returns.
    auto largo = [](int32_t& d) { return [&d](const QString& t) { d = Texto_A_Long(t); }; };
    auto entero = [](int16_t& d) { return [&d](const QString& t) { d = Texto_A_Entero(t); }; };
    auto logico = [](bool& d) { return [&d](const QString& t) { d = Texto_A_Booleano(t); }; };
    auto simple = [](float& d) { return [&d](const QString& t) { d = float(Texto_A_Doble(t)); }; };

    // The default passed here and the initialiser in Ajustes_Shell must agree: the first goes with
    // the read, the second is what remains when a conversion fails.
    lee(QStringLiteral("Inicio"), QStringLiteral("Quiloma 2015"), 0, largo(a.Quiloma_2015));
    lee(QStringLiteral("Autoguardado"), QStringLiteral("Tiempo"), 1, [&](const QString& t) {
        const double v = Val_Punto(t);
        if (v > 32767.0) Lanza_Desbordamiento();
        // Small values are raised, not refused: 0.4 rounds to 0 and becomes 1 minute, while 2.5
        // becomes 2.
        const int16_t n = int16_t(redondea_par(v));
        a.Autoguardado_Tiempo = n < 1 ? 1 : n;
    });
    // The blank at the end of the key belongs to it and is repeated in Ajustes_Shell_Guarda;
    // dropping it in one place would part the saved value from the read one.
    lee(QStringLiteral("Preferencias"), QStringLiteral("Cursor activado "), true, logico(a.Cursor_Activado));
    // With no stored colour the drawing area keeps its dark grey; black is only a colour chosen.
    lee(QStringLiteral("Colores"), QStringLiteral("Pantalla"), Color_Gris_Fondo, largo(a.Color_Pantalla));
    // The decimal defaults equal the structure's hexadecimal ones: 65280 is 0xFF00, 48383 is
    // 0xBCFF and 12631232 is 0xC0BCC0.
    lee(QStringLiteral("Triangulación"), QStringLiteral("Color"), 65280, largo(a.MDT_Color), QStringLiteral("MDT"));
    lee(QStringLiteral("Curvado"), QStringLiteral("Color finas"), 48383, largo(a.Color_Finas), QStringLiteral("MDT"));
    lee(QStringLiteral("Curvado"), QStringLiteral("Color maestras"), 12631232, largo(a.Color_Maestras),
        QStringLiteral("MDT"));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Color fijo de puntos"), 0xFFFF, largo(a.Color_Fijo_Puntos));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Tipo color puntos"), 1, largo(a.Tipo_Color_Puntos));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Altura textos D"), 2000, largo(a.Altura_Textos_D));
    lee(QStringLiteral("Arbol"), QStringLiteral("Alto"), 1500, simple(a.Arbol_Alto));
    lee(QStringLiteral("Arbol"), QStringLiteral("Alto 2"), 4700, simple(a.Arbol_Alto_2));
    lee(QStringLiteral("Lateral"), QStringLiteral("Estado"), true, logico(a.Lateral_Estado));
    lee(QStringLiteral("Barra Iconos"), QStringLiteral("Vertical"), 780, [&](const QString& t) {
        float v = float(Texto_A_Doble(t));
        // Wider values are cut to 780, and the bar counts as visible at exactly that width: 900
        // becomes 780 and shows, 500 stays 500 and is hidden.
        if (v > 780) v = 780;
        a.Barra_Vertical = v;
        a.Barra_Vertical_Visible = v == 780;
    });
    lee(QStringLiteral("Barra Iconos"), QStringLiteral("Horizontal1"), 1400, simple(a.Barra_Horizontal));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Color atributo numero"), 0xFFFFFF,
        largo(a.Color_Atributo_Numero));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Color atributo nombre"), 0xFFFF, largo(a.Color_Atributo_Nombre));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Color atributo codigo"), 0xFF00, largo(a.Color_Atributo_Codigo));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Color atributo cota"), 0xFF, largo(a.Color_Atributo_Cota));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Pos atributo nombre"), 1, largo(a.Pos_Atributo_Nombre));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Pos atributo numero"), 2, largo(a.Pos_Atributo_Numero));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Pos atributo codigo"), 1, largo(a.Pos_Atributo_Codigo));
    lee(QStringLiteral("Preferencias"), QStringLiteral("Pos atributo cota"), 3, largo(a.Pos_Atributo_Cota));
    lee(QStringLiteral("Ayuda"), QStringLiteral("Activar 2"), 0, entero(a.Ayuda_Activar_2));
    lee(QStringLiteral("Datos"), QStringLiteral("Decimales X"), 2, entero(a.Decimales_X));
    lee(QStringLiteral("Datos"), QStringLiteral("Decimales Y"), 2, entero(a.Decimales_Y));
    lee(QStringLiteral("Datos"), QStringLiteral("Decimales Z"), 2, entero(a.Decimales_Z));
    lee(QStringLiteral("Autocad"), QStringLiteral("Conectar con la version"), QStringLiteral("AutoCad 2010-12"),
        [&](const QString& t) { a.Cad_Version = t; });
    lee(QStringLiteral("Polilinea"), QStringLiteral("Ver datos"), 1, entero(a.Polilinea_Ver_Datos));
    // Reading has a side effect: this mark goes to 0 on each call, so calling the function again
    // in mid-session resets it too.
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Proceso"), QStringLiteral("Termina"), 0);
    lee(QStringLiteral("Datos"), QStringLiteral("Reja"), 10, [&](const QString& t) { a.Reja = Texto_A_Doble(t); });
    // A text that does not convert leaves 10, while one that converts to 0 or below ends as 5.
    if (!(a.Reja > 0)) a.Reja = 5.0;
    lee(QStringLiteral("Iconos"), QStringLiteral("Fija H1"), 0, entero(a.Fija_H1));
    // Read by the later start-up steps.
    lee(QStringLiteral("Preferencias"), QStringLiteral("Idioma"), QStringLiteral("ES"),
        [&](const QString& t) { a.Idioma = t; });
    lee(QStringLiteral("Preferencias"), QStringLiteral("Fija iconos"), 5, entero(a.Fija_Iconos));
    lee(QStringLiteral("Status"), QStringLiteral("Acotar Lado"), true, logico(a.Acotar_Lado));
    lee(QStringLiteral("Inicio"), QStringLiteral("Escal_grafica"), true, logico(a.Escal_Grafica));
    lee(QStringLiteral("Inicio"), QStringLiteral("Escal_Color"), true, logico(a.Escal_Color));
    lee(QStringLiteral("Propiedades"), QStringLiteral("Situa X"), 30, simple(a.Situa_X));
    lee(QStringLiteral("Propiedades"), QStringLiteral("Situa Y"), 1530, simple(a.Situa_Y));
    lee(QStringLiteral("Preferencias"), QStringLiteral("tamaño punto"), 4, largo(a.Tamano_Punto));
    return a;
}

// Stores a subset of what Ajustes_Shell_Lee reads; the tree heights and the language, for
// instance, are not written here. Corrected values go back corrected: a bar width read as 900 is
// saved as 780 unless it changed meanwhile.
void Ajustes_Shell_Guarda(const Ajustes_Shell& a) {
    auto g = [](const char* sub, const QString& clave, const QVariant& v) {
        Ajuste_Guarda(Grupo_Quiloma, QString::fromUtf8(sub), clave, v);
    };
    g("Lateral", QStringLiteral("Estado"), a.Lateral_Estado);
    g("Barra Iconos", QStringLiteral("Vertical"), double(a.Barra_Vertical));
    g("Barra Iconos", QStringLiteral("Horizontal1"), double(a.Barra_Horizontal));
    g("Preferencias", QStringLiteral("tamaño punto"), a.Tamano_Punto);
    g("Preferencias", QStringLiteral("Tipo color puntos"), a.Tipo_Color_Puntos);
    g("Preferencias", QStringLiteral("Altura textos D"), a.Altura_Textos_D);
    g("Preferencias", QStringLiteral("Color fijo de puntos"), a.Color_Fijo_Puntos);
    g("Preferencias", QStringLiteral("Cursor activado "), a.Cursor_Activado);
    g("Autocad", QStringLiteral("Conectar con la version"), a.Cad_Version);
    g("Status", QStringLiteral("Acotar Lado"), a.Acotar_Lado);
    g("Datos", QStringLiteral("Decimales X"), a.Decimales_X);
    g("Datos", QStringLiteral("Decimales Y"), a.Decimales_Y);
    g("Datos", QStringLiteral("Decimales Z"), a.Decimales_Z);
    g("Polilinea", QStringLiteral("Ver datos"), a.Polilinea_Ver_Datos);
    g("Datos", QStringLiteral("Reja"), a.Reja);
    g("Preferencias", QStringLiteral("Fija iconos"), a.Fija_Iconos);
}

} // namespace qlm
