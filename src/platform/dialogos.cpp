/*
 * Keeps the one dialog service of the program and implements the scripted double that answers
 * without showing a window. MsgBox and InputBox go through Dialogos(), which builds the service at
 * the first request unless Dialogos_Pon has already filled the slot. In the double a call is
 * recorded first and, where an answer is due, takes it from the front of the queue for its kind,
 * with a fixed fallback when that queue is empty. Answers must therefore be queued before the code
 * under test runs, in the order its dialogs open.
 */
#include "platform/dialogos.h"

#include <QProcess>

namespace qlm {

namespace {
// A function-local static is built at the first call, so the slot can be used even from the
// initialisers of other files' statics. It is empty until a service is made or put in.
std::unique_ptr<Servicio_Dialogos>& ranura() {
    static std::unique_ptr<Servicio_Dialogos> s;
    return s;
}

Fabrica_Dialogos& fabrica_dialogos() {
    static Fabrica_Dialogos f = nullptr;
    return f;
}

// The first button of a style: what an unscripted question gets.
int primera_respuesta(int estilo) {
    // The low three bits hold the button set; the icon and default-button bits are masked off.
    // SiNo with Pregunta is 4 + 32 = 36, and 36 & 7 = 4 gives RespSi. Boton2 does not change the
    // answer.
    switch (estilo & 7) {
    case msg::OkCancelar: return msg::RespOk;
    case msg::AbortarReintentarIgnorar: return msg::RespAbortar;
    case msg::SiNoCancelar:
    case msg::SiNo: return msg::RespSi;
    case msg::ReintentarCancelar: return msg::RespReintentar;
    default: return msg::RespOk;
    }
}
} // namespace

Servicio_Dialogos& Dialogos() {
    auto& s = ranura();
    // The factory is looked at only while the slot is empty, so it has to be set before the first
    // dialog; setting it later changes nothing until the slot is emptied.
    if (!s) s = fabrica_dialogos() ? fabrica_dialogos()() : std::make_unique<Dialogos_Guion>();
    return *s;
}

void Dialogos_Fabrica_Pon(Fabrica_Dialogos f) { fabrica_dialogos() = f; }

// The service replaced is destroyed here, so references got earlier from Dialogos() end with it.
// Putting in a null pointer makes the next Dialogos() build a service again.
void Dialogos_Pon(std::unique_ptr<Servicio_Dialogos> servicio) { ranura() = std::move(servicio); }

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
    return Dialogos().Mensaje(texto, estilo, titulo);
}

int Servicio_Dialogos::Mensaje_Botones(const QString& texto, int icono, const QString& titulo, const QStringList& botones) {
    const bool tres = botones.size() >= 3;
    // Only the number of captions counts here, not their words. With three, Sí, No and Cancelar
    // become 0, 1 and 2; with two, whatever is not Sí gives 1.
    const int r = Mensaje(texto, (tres ? msg::SiNoCancelar : msg::SiNo) | icono, titulo);
    if (r == msg::RespSi) return 0;
    if (r == msg::RespCancelar && tres) return 2;
    return 1;
}

QString InputBox(const QString& pregunta, const QString& titulo, const QString& defecto, bool* cancelado) {
    // A local flag, so the service gets a valid pointer even when the caller passed none.
    bool c = false;
    QString r = Dialogos().Entrada(pregunta, titulo, defecto, &c);
    if (cancelado) *cancelado = c;
    return r;
}

int Dialogos_Guion::Mensaje(const QString& texto, int estilo, const QString& titulo) {
    mostrados.push_back({QStringLiteral("mensaje"), texto, titulo, estilo});
    // A queued answer is returned as it is, without checking that the style has such a button.
    if (respuestas.empty()) return primera_respuesta(estilo);
    int r = respuestas.front();
    respuestas.pop_front();
    return r;
}

QString Dialogos_Guion::Entrada(const QString& pregunta, const QString& titulo, const QString& defecto,
                                bool* cancelado) {
    mostrados.push_back({QStringLiteral("entrada"), pregunta, titulo, 0});
    QString r = defecto;
    if (!entradas.empty()) {
        r = entradas.front();
        entradas.pop_front();
    }
    // Null, not empty, marks a cancel: a queued "" is an accepted empty text. With nothing queued
    // the default is judged the same way, so a null default comes back as cancelled.
    const bool c = r.isNull();
    if (cancelado) *cancelado = c;
    return c ? QString() : r;
}

bool Dialogos_Guion::Informe_Error(const Informe_Error_Textos& t) {
    mostrados.push_back({QStringLiteral("informe"), t.mensaje, t.origen, 0});
    informes.push_back(t);
    // With nothing queued the report counts as not sent, though its texts are kept in informes
    // either way.
    if (envios.empty()) return false;
    bool r = envios.front();
    envios.pop_front();
    return r;
}

int32_t Servicio_Dialogos::Elige_Color(const QString&, const QString&, int* segundo) {
    if (segundo) *segundo = 0;
    return 0;
}

int32_t Dialogos_Guion::Elige_Color(const QString& titulo, const QString& inicial, int* segundo) {
    mostrados.push_back({QStringLiteral("color"), inicial, titulo, 0});
    // Cleared before the empty-queue return, so the caller does not read a stale value when no
    // colour is chosen.
    if (segundo) *segundo = 0;
    if (colores.empty()) return 0;
    auto [c, s] = colores.front();
    colores.pop_front();
    if (segundo) *segundo = s;
    return c;
}

bool Servicio_Dialogos::Ejecuta_Programa(const QString& programa, const QStringList& argumentos) {
    // The process is detached and lives on when this program ends; true tells only that it
    // started, not how it finished.
    return QProcess::startDetached(programa, argumentos);
}

bool Dialogos_Guion::Ejecuta_Programa(const QString& programa, const QStringList& argumentos) {
    // Nothing is started, only noted: "visor" with the arguments "a.pdf" and "-p" is kept as
    // "visor a.pdf -p".
    programas << (QStringList{programa} + argumentos).join(u' ');
    if (programas_ok.empty()) return true;
    const bool ok = programas_ok.front();
    programas_ok.pop_front();
    return ok;
}

QString Dialogos_Guion::Lista_Ordenes(const Peticion_Ordenes& p) {
    // Command lists are recorded only here, not in mostrados.
    peticiones_ordenes.push_back(p);
    if (ordenes_elegidas.empty()) return QString();
    QString r = ordenes_elegidas.front();
    ordenes_elegidas.pop_front();
    return r;
}

void Dialogos_Guion::Abre_Url(const QString& url) {
    mostrados.push_back({QStringLiteral("url"), url, QString(), 0});
    urls << url;
}

bool Dialogos_Guion::Propiedades(Formulario_Propiedades& f) {
    mostrados.push_back({QStringLiteral("propiedades"), f.titulo, f.titulo, 0});
    // Copied before the answer is applied, because Propiedades_Aplica is handed the caller's form
    // itself.
    formularios.push_back(f);
    if (propiedades.empty()) return true;
    Respuesta_Propiedades r = propiedades.front();
    propiedades.pop_front();
    return Propiedades_Aplica(f, r);
}

namespace {
// The next queued path answer; none left means the chooser was cancelled.
QString siguiente_ruta(std::deque<QString>& cola) {
    if (cola.empty()) return QString();
    QString r = cola.front();
    cola.pop_front();
    return r;
}
} // namespace

QString Dialogos_Guion::Fichero(const Peticion_Fichero& p) {
    mostrados.push_back({QStringLiteral("fichero"), p.filtro, p.titulo, 0});
    peticiones_fichero.push_back(p);
    return siguiente_ruta(ficheros);
}

QString Dialogos_Guion::Elige_Obra(const Peticion_Obra& p) {
    mostrados.push_back({QStringLiteral("obra"), p.rotulo, p.titulo, 0});
    peticiones_obra.push_back(p);
    return siguiente_ruta(obras);
}

bool Dialogos_Guion::Editor_Puntos(Tabla_Puntos& t) {
    mostrados.push_back({QStringLiteral("puntos"), QString(), QString(), 0});
    tablas_puntos.push_back(t);
    if (ediciones_puntos.empty()) return true;
    // Moved out before the pop, which destroys the queue's element, and popped before it runs, so
    // an edit that opens this editor again gets the next entry. It works on the caller's own
    // table, while the copy stored above keeps what was shown. The other table editors follow the
    // same steps.
    auto edita = std::move(ediciones_puntos.front());
    ediciones_puntos.pop_front();
    return edita(t);
}

bool Dialogos_Guion::Editor_Dibujos(Tabla_Dibujos& t) {
    mostrados.push_back({QStringLiteral("dibujos"), QString(), QString(), 0});
    tablas_dibujos.push_back(t);
    if (ediciones_dibujos.empty()) return true;
    auto edita = std::move(ediciones_dibujos.front());
    ediciones_dibujos.pop_front();
    return edita(t);
}

bool Dialogos_Guion::Editor_Polilineas(Tabla_Polilineas& t) {
    mostrados.push_back({QStringLiteral("polilineas"), QString(), QString(), 0});
    tablas_polilineas.push_back(t);
    if (ediciones_polilineas.empty()) return true;
    auto edita = std::move(ediciones_polilineas.front());
    ediciones_polilineas.pop_front();
    return edita(t);
}

void Dialogos_Guion::Ventana_Ascii(Ventana_Ascii_Modelo& m) {
    mostrados.push_back({QStringLiteral("ventana_ascii"), QString(), QString(), 0});
    if (ventanas_ascii.empty()) return;
    // No copy of the model is kept, so a test that checks the window's contents as shown does it
    // inside its script.
    auto guion = std::move(ventanas_ascii.front());
    ventanas_ascii.pop_front();
    guion(m);
}

bool Dialogos_Guion::Editor_Capas(Tabla_Capas& t) {
    mostrados.push_back({QStringLiteral("capas"), QString(), QString(), 0});
    tablas_capas.push_back(t);
    if (ediciones_capas.empty()) return true;
    auto edita = std::move(ediciones_capas.front());
    ediciones_capas.pop_front();
    return edita(t);
}

bool Dialogos_Guion::Editor_Textos(Tabla_Textos& t) {
    mostrados.push_back({QStringLiteral("textos"), QString(), QString(), 0});
    tablas_textos.push_back(t);
    if (ediciones_textos.empty()) return true;
    auto edita = std::move(ediciones_textos.front());
    ediciones_textos.pop_front();
    return edita(t);
}

bool Dialogos_Guion::Editor_Secciones_PK(Tabla_Secciones_PK& t) {
    mostrados.push_back({QStringLiteral("secciones_pk"), QString(), QString(), 0});
    tablas_secciones_pk.push_back(t);
    if (ediciones_secciones_pk.empty()) return true;
    auto edita = std::move(ediciones_secciones_pk.front());
    ediciones_secciones_pk.pop_front();
    return edita(t);
}

bool Dialogos_Guion::Editor_Poligonal(Tabla_Poligonal& t) {
    mostrados.push_back({QStringLiteral("poligonal"), QString(), QString(), 0});
    tablas_poligonal.push_back(t);
    // An empty queue cancels here, where the other table editors accept.
    if (ediciones_poligonal.empty()) return false;
    auto edita = std::move(ediciones_poligonal.front());
    ediciones_poligonal.pop_front();
    return edita(t);
}

void Dialogos_Guion::Triangulo() { mostrados.push_back({QStringLiteral("triangulo"), QString(), QString(), 0}); }

QString Dialogos_Guion::Impresora(const QString& actual, const QString&) {
    mostrados.push_back({QStringLiteral("impresora"), actual, QString(), 0});
    if (impresoras.empty()) return QString();
    QString r = impresoras.front();
    impresoras.pop_front();
    return r;
}

QStringList Dialogos_Guion::Textos() const {
    QStringList r;
    // Listado and Mensaje_Botones are not overridden in the double and end in Mensaje, so their
    // texts appear in this list too.
    for (const auto& m : mostrados)
        if (m.tipo == QStringLiteral("mensaje")) r << m.texto;
    return r;
}

Dialogos_Guion& Dialogos_Guion_Instala() {
    auto d = std::make_unique<Dialogos_Guion>();
    // Taken before the move, which leaves d empty. The reference returned is good until another
    // service is put in the slot.
    auto* p = d.get();
    Dialogos_Pon(std::move(d));
    return *p;
}

} // namespace qlm
