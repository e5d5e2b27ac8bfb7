// The program's help and what the help menu opens: the help document, the read-me, the
// calculator, the About window, the news and guide documents, the example works and the web
// pages. Documents and pages go to the system's viewer; a missing one is said in a message.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Full path of the help document.
QString Ayuda_Fichero();

// Command "8016" and F1: opens the help document.
void Excel_Ayuda();
// Opens the read-me text.
void Ayuda_Leeme();
// Command "8001": the calculator, the command set in the configuration (Opciones/"Calculadora")
// or the first calculator of the system found; a message when there is none.
void Calculadora();
// The calculator's command line that Calculadora runs, "" when none is set or found.
QString Calculadora_Orden();
// Command "8002": the About window with the version text ("major.minor.revision").
void Acerca_De();
QString Version_Acerca();
// Command "4213": the news document on typical sections.
void Novedades_Abrir_Pdf();
// Command "7312": the guide on DWG drawings, from the current folder or the program folder,
// else its web copy.
void PDF_Muestra();
// Commands "8013", "8003", "8007", "8004", "8015": the web pages, under the address set in the
// configuration (`Enlace_Web`); without one, a message says where to set it.
void A_Donacion();
void A_Foro();
void A_Videos();
void A_Videos_2();
void A_Web();
// The addresses of those pages ("" while no web address is set).
QString Enlace_Donacion();
QString Enlace_Foro();
QString Enlace_Videos();
QString Enlace_Videos_2();
// Commands "8111" to "8122": the example of that number (8120 has none).
void Ejemplos_Menu(int16_t n);
// Opens an example of the examples folder as a new work (after the save question); a text
// point list is read into a new work. A missing file says so and changes nothing.
void Ejemplo_Leer(const QString& nombre);

} // namespace qlm
