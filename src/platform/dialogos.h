// The dialog service: every message box, question and input box of the program goes through it.
// In the program it shows Qt dialogs; in tests a scripted double answers from a queue and records
// every message shown.
#pragma once

#include "platform/dialogo_propiedades.h"
#include "platform/tabla_dibujos.h"
#include "platform/tabla_polilineas.h"
#include "platform/tabla_capas.h"
#include "platform/tabla_poligonal.h"
#include "platform/tabla_secciones_pk.h"
#include "platform/tabla_puntos.h"
#include "platform/tabla_textos.h"
#include "platform/ventana_ascii.h"

#include <QString>
#include <QStringList>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qlm {

// Message box styles and answers, with the classic numeric values callers combine.
namespace msg {
inline constexpr int Ok = 0;             // buttons
inline constexpr int OkCancelar = 1;
inline constexpr int AbortarReintentarIgnorar = 2;
inline constexpr int SiNoCancelar = 3;
inline constexpr int SiNo = 4;
inline constexpr int ReintentarCancelar = 5;
inline constexpr int Critico = 16;       // icons
inline constexpr int Pregunta = 32;
inline constexpr int Exclamacion = 48;
inline constexpr int Informacion = 64;
inline constexpr int Boton2 = 256;       // default button
inline constexpr int Boton3 = 512;

inline constexpr int RespOk = 1;         // answers
inline constexpr int RespCancelar = 2;
inline constexpr int RespAbortar = 3;
inline constexpr int RespReintentar = 4;
inline constexpr int RespIgnorar = 5;
inline constexpr int RespSi = 6;
inline constexpr int RespNo = 7;
} // namespace msg

// What a file chooser is asked: the program's title, the dialog title, the filter
// ("description|pattern|description|pattern..."), options (0), the proposed file name, the folder
// to start in, and whether a file is chosen to save (otherwise to open).
struct Peticion_Fichero {
    QString titulo_programa, titulo, filtro, nombre, carpeta;
    int opciones = 0;
    bool guardar = false;
    bool carpeta_sola = false;             // a folder is chosen, not a file
};

// What the work chooser is asked: its title and prompt, the works offered (full paths), and how
// to draw the preview of one of them.
struct Peticion_Obra {
    QString titulo, rotulo;
    QStringList rutas;
    std::function<QImage(const QString& ruta, QSize tamano)> vista_previa;
};

// The command list and the command finder: the commands with their number, caption, main menu,
// help text, shortcut and picture; `buscar` opens it with the search box (the finder).
struct Peticion_Ordenes {
    QString titulo;
    QString idioma;          // the program's language code: the window's own texts follow it
    QStringList ids, titulos, menus, ayudas, teclas;
    std::vector<QImage> imagenes;
    bool buscar = false;
};

// The error report window's texts, in the order the reporter passes them.
struct Informe_Error_Textos {
    QString origen, mensaje, version, cabecera, invitacion, ultima_orden;
};

class Servicio_Dialogos {
public:
    virtual ~Servicio_Dialogos() = default;

    // A message box; returns one of the msg::Resp* answers.
    virtual int Mensaje(const QString& texto, int estilo, const QString& titulo) = 0;
    // A question with two or three buttons of its own captions, left to right (`icono` one of the
    // msg icons, plus msg::Boton2 or msg::Boton3 to make the second or third button the one Enter
    // presses; the first otherwise); returns the index of the button pressed, the second one's
    // when the box is closed or left with Esc. This default asks through Mensaje with Sí, No (and
    // Cancelar) in their places.
    virtual int Mensaje_Botones(const QString& texto, int icono, const QString& titulo, const QStringList& botones);

    // An input box; returns the typed text, or "" when cancelled (then *cancelado is true).
    virtual QString Entrada(const QString& pregunta, const QString& titulo, const QString& defecto,
                            bool* cancelado) = 0;

    // The error report window; returns true when the user asked to send the report.
    virtual bool Informe_Error(const Informe_Error_Textos& t) = 0;

    // Hands a URL (mailto, web page, document) to the system.
    virtual void Abre_Url(const QString& url) = 0;

    // Starts a program of the system with its arguments, not waiting for it; false when it could
    // not be started.
    virtual bool Ejecuta_Programa(const QString& programa, const QStringList& argumentos);

    // The command list (or finder); returns the command number chosen to run, "" for none.
    virtual QString Lista_Ordenes(const Peticion_Ordenes&) { return QString(); }

    // The generic property dialog: shows the form, fills in its values; false when cancelled.
    virtual bool Propiedades(Formulario_Propiedades& f) = 0;

    // A message window of monospaced text, for listings whose columns line up (as a message box
    // unless the service shows it otherwise).
    virtual void Listado(const QString& texto, const QString& titulo) { Mensaje(texto, msg::Ok | msg::Informacion, titulo); }
    // The triangle solver: it solves and shows on its own; nothing comes back.
    virtual void Triangulo() {}

    // The work chooser with a preview; returns the chosen path, or "" when nothing was chosen.
    virtual QString Elige_Obra(const Peticion_Obra&) { return QString(); }
    // The file chooser; returns the chosen path, or "" when nothing was chosen.
    virtual QString Fichero(const Peticion_Fichero&) { return QString(); }

    // The printer dialog, open on the printer `actual`: the name of the printer chosen (the PDF
    // writer's name `pdf` when the user chose to print to a file), "" when cancelled.
    virtual QString Impresora(const QString& actual, const QString& pdf) { return QString(); }

    // The colour chooser: `inicial` is the current colour as decimal text. Returns the chosen
    // colour (&HBBGGRR), 0 when none was chosen; *segundo is 250 when black was chosen.
    virtual int32_t Elige_Color(const QString& titulo, const QString& inicial, int* segundo);

    // The point table editor: shows the points, may change them and append points and layer
    // names; false when cancelled (the table is then as given).
    virtual bool Editor_Puntos(Tabla_Puntos&) { return false; }

    // The drawings editor: the rows may be renamed and removed; false when cancelled.
    virtual bool Editor_Dibujos(Tabla_Dibujos&) { return false; }

    // The polyline table editor: shows the polylines and the layers, may change them; false
    // when cancelled (the tables are then as given).
    virtual bool Editor_Polilineas(Tabla_Polilineas&) { return false; }
    // The layer table editor: may change the layers' properties and append layers; false when
    // cancelled (the table is then as given).
    virtual bool Editor_Capas(Tabla_Capas&) { return false; }
    // The all-texts editor: may change the texts and remove rows; false when cancelled (the
    // table is then as given).
    virtual bool Editor_Textos(Tabla_Textos&) { return false; }
    // The typical sections by station range: rows may be edited, added and removed.
    virtual bool Editor_Secciones_PK(Tabla_Secciones_PK&) { return false; }
    // The traverse input window: rows may be edited, added and removed; false when cancelled.
    virtual bool Editor_Poligonal(Tabla_Poligonal&) { return false; }
    // The point export window, shown until it hides or is closed.
    virtual void Ventana_Ascii(Ventana_Ascii_Modelo&) {}
};

// The service in use: what the factory makes (the window's Qt dialogs, set at start-up) unless a
// test installed a double; with no factory set (a program of the base library alone), the
// scripted double, which answers each question with its first button.
Servicio_Dialogos& Dialogos();
void Dialogos_Pon(std::unique_ptr<Servicio_Dialogos> servicio);
using Fabrica_Dialogos = std::unique_ptr<Servicio_Dialogos> (*)();
void Dialogos_Fabrica_Pon(Fabrica_Dialogos f);

// Shorthands.
int MsgBox(const QString& texto, int estilo = msg::Ok, const QString& titulo = QString());
QString InputBox(const QString& pregunta, const QString& titulo = QString(), const QString& defecto = QString(),
                 bool* cancelado = nullptr);

// The scripted double of the tests: answers from queues, records everything shown.
class Dialogos_Guion : public Servicio_Dialogos {
public:
    struct Mostrado {
        QString tipo;    // "mensaje", "entrada", "informe", "url", "propiedades"
        QString texto;
        QString titulo;
        int estilo = 0;
    };

    std::deque<int> respuestas;            // message box answers
    std::deque<QString> entradas;          // input box answers; a null QString means cancel
    std::deque<bool> envios;               // error report: send?
    std::deque<Respuesta_Propiedades> propiedades; // property dialogs; none queued = accept as shown
    std::vector<Formulario_Propiedades> formularios; // property dialogs as shown (before answering)
    std::deque<QString> obras;             // work chooser answers; none left means cancel
    std::vector<Peticion_Obra> peticiones_obra;
    std::deque<QString> ficheros;          // file chooser answers; none left means cancel
    std::vector<Peticion_Fichero> peticiones_fichero;
    std::vector<Mostrado> mostrados;
    std::vector<Informe_Error_Textos> informes;
    QStringList urls;
    // Programs started (program, then its arguments joined by blanks); each queued answer says
    // whether the next start works (none queued: it works).
    QStringList programas;
    std::deque<bool> programas_ok;
    bool Ejecuta_Programa(const QString& programa, const QStringList& argumentos) override;
    // Command lists shown; each queued answer is the number chosen (none queued: nothing chosen).
    std::vector<Peticion_Ordenes> peticiones_ordenes;
    std::deque<QString> ordenes_elegidas;
    QString Lista_Ordenes(const Peticion_Ordenes& p) override;
    // The triangle solver shown (recorded as "triangulo").
    void Triangulo() override;

    int Mensaje(const QString& texto, int estilo, const QString& titulo) override;
    QString Entrada(const QString& pregunta, const QString& titulo, const QString& defecto,
                    bool* cancelado) override;
    bool Informe_Error(const Informe_Error_Textos& t) override;
    void Abre_Url(const QString& url) override;
    bool Propiedades(Formulario_Propiedades& f) override;
    QString Elige_Obra(const Peticion_Obra& p) override;
    QString Fichero(const Peticion_Fichero& p) override;
    // Printer dialog answers (none left: cancelled).
    std::deque<QString> impresoras;
    QString Impresora(const QString& actual, const QString& pdf) override;

    // Colour chooser answers: the colour and the second result (250 black); empty = none chosen.
    std::deque<std::pair<int32_t, int>> colores;
    int32_t Elige_Color(const QString& titulo, const QString& inicial, int* segundo) override;

    // Point table editor: each queued edit works on the table and says whether it is accepted;
    // none queued accepts the table unchanged. The tables as shown are kept.
    std::deque<std::function<bool(Tabla_Puntos&)>> ediciones_puntos;
    std::vector<Tabla_Puntos> tablas_puntos;
    bool Editor_Puntos(Tabla_Puntos& t) override;

    // Drawings editor: each queued edit works on the rows and says whether it is accepted; none
    // queued accepts them unchanged. The tables as shown are kept.
    std::deque<std::function<bool(Tabla_Dibujos&)>> ediciones_dibujos;
    std::vector<Tabla_Dibujos> tablas_dibujos;
    bool Editor_Dibujos(Tabla_Dibujos& t) override;

    // Polyline table editor: as the point table editor.
    std::deque<std::function<bool(Tabla_Polilineas&)>> ediciones_polilineas;
    std::vector<Tabla_Polilineas> tablas_polilineas;
    bool Editor_Polilineas(Tabla_Polilineas& t) override;
    // Layer table editor: each queued edit works on the table and says whether it is accepted;
    // none queued accepts the table unchanged. The tables as shown are kept.
    std::deque<std::function<bool(Tabla_Capas&)>> ediciones_capas;
    std::vector<Tabla_Capas> tablas_capas;
    bool Editor_Capas(Tabla_Capas& t) override;
    // All-texts editor: as the layer table editor.
    std::deque<std::function<bool(Tabla_Textos&)>> ediciones_textos;
    std::vector<Tabla_Textos> tablas_textos;
    bool Editor_Textos(Tabla_Textos& t) override;
    // Station-range editor: as the layer table editor.
    std::deque<std::function<bool(Tabla_Secciones_PK&)>> ediciones_secciones_pk;
    std::vector<Tabla_Secciones_PK> tablas_secciones_pk;
    bool Editor_Secciones_PK(Tabla_Secciones_PK& t) override;
    // Traverse input window: each queued edit works on the table and says whether it is
    // accepted; none queued cancels. The tables as shown are kept.
    std::deque<std::function<bool(Tabla_Poligonal&)>> ediciones_poligonal;
    std::vector<Tabla_Poligonal> tablas_poligonal;
    bool Editor_Poligonal(Tabla_Poligonal& t) override;
    // Point export window: each queued script works the window's model; none queued closes it.
    std::deque<std::function<void(Ventana_Ascii_Modelo&)>> ventanas_ascii;
    void Ventana_Ascii(Ventana_Ascii_Modelo& m) override;

    // Texts of the message boxes shown, in order.
    QStringList Textos() const;
};

// Installs a fresh scripted double and returns it (owned by the service slot).
Dialogos_Guion& Dialogos_Guion_Instala();

} // namespace qlm
