// The files of the user icon bars: the vertical bar "IconosV3.txt" (and "IconosV_3D.txt" while
// the 3D view is on), the horizontal bar "IconosH2.txt" and the bars saved as "*.BAR", and the
// display types of the horizontal icons in "Iconos 2019.txt". Text in Windows-1252, one item a
// line, CRLF. Readers take the bytes and return what they accepted; nothing here touches the
// screen or shows a message.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qlm {

// The most codes a user bar holds, read or written.
inline constexpr int Iconos_Maximo = 300;
// Records of the display-type table.
inline constexpr int Iconos_Tipos_Registros = 701;

// Splits a text file into items: an item ends at a comma or at the end of a line, blanks before
// it are skipped and double quotes around it removed; blanks after an unquoted item are dropped.
QStringList Iconos_Items(const QByteArray& bytes);

// What a bar reader accepted: the codes in file order, the items it had to skip because they are
// no code (a vertical bar's item whose first four characters are not a number) and how many codes
// came beyond the bar's limit (left out).
struct Iconos_Lectura {
    QStringList codigos;
    int malos = 0;
    int sobrantes = 0;
    bool Limpia() const { return malos == 0 && sobrantes == 0; }
};

// The vertical bar: an item is a code when its first four characters read as a number above 0
// and it is longer than three characters (the rest of the item is ignored); shorter numbers are
// skipped quietly.
Iconos_Lectura Iconos_V_Lee(const QByteArray& bytes);
// The horizontal bar and saved bars: every item of four or five characters is taken whole.
Iconos_Lectura Iconos_H_Lee(const QByteArray& bytes);
// One code a line, at most Iconos_Maximo.
QByteArray Iconos_Escribe(const QStringList& codigos);

// The display-type table: a code and its type (0 normal, 1 large, 2 with caption); code 0 is a
// free record.
struct Icono_Tipo_Registro {
    int16_t Codigo = 0;
    int16_t Tipo = 0;
};
// Reads "code type" lines into records 1, 2, ... in file order (index 0 unused), skipping free
// records and lines that hold no code; lines beyond the 701st record are ignored. A code or type
// beyond the Integer range is skipped.
std::vector<Icono_Tipo_Registro> Iconos_Tipos_Lee(const QByteArray& bytes);
// Writes records 1..701 (a missing record as "0 0").
QByteArray Iconos_Tipos_Escribe(const std::vector<Icono_Tipo_Registro>& tipos);

// True when a code stands for a separator on a user bar (its fourth character is "0").
bool Iconos_Es_Separador(const QString& codigo);

// The files in the program's folder. A file the user never changed is read from the copy the
// program ships with; the bars are always written to the program's folder.
QString Iconos_Ruta_Escritura(const QString& nombre);
QString Iconos_Ruta_Lectura(const QString& nombre);
// Reads a whole file; false when it is missing or cannot be read.
bool Iconos_Fichero_Lee(const QString& ruta, QByteArray& bytes);
// Writes a whole file safely (a temporary file renamed over it); false on failure.
bool Iconos_Fichero_Escribe(const QString& ruta, const QByteArray& bytes);
// Carries the older bar files over to their new names, once: only when the newer file is missing
// and the older one exists.
void Iconos_Ficheros_Migra();

} // namespace qlm
