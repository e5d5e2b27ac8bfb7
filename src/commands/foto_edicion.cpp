// Editing the photo's placement: fixed steps from the photo bar, turns, moves by the mouse, the
// three-point turn and scale, and the six-point roto-scaling, with the mouse steps that drive them.
#include "commands/despachador.h"
#include "commands/filas.h"
#include "commands/foto_ordenes.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "work/ventana.h"
#include "commands/pasos.h"
#include "core/claves.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "view/foto_estado.h"
#include "platform/dialogos.h"
#include "view/foto_pinta.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/transformaciones.h"
#include "work/vista.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

#include <QTransform>
#include <cmath>

namespace qlm {

namespace {

// The three modes that work with a fixed point, a second point and its new place. Any other value
// of Foto_Modo takes the six-point path, both in Foto_Gira_y_Escala and in the Pto_2_3 step.
bool es_tres_puntos(const QString& m) { return m == u"F_Gira" || m == u"F_EscalaX" || m == u"F_EscalaY"; }

// Direction from the first point to the second; the distance that comes with it is dropped. Turns
// are made from the difference of two such directions, so Foto.Giro is kept in the same angular
// unit.
double azimut(double x1, double y1, double x2, double y2) {
    double az = 0, d = 0;
    Azimut_Distancia(x1, y1, x2, y2, az, d);
    return az;
}

// Clears the picture and paints the photo and the polylines only (the previews of the turns and
// scales by points).
void repinta_rapido() {
    // The order matters: clearing first, then the photo, then the polylines over it. Nothing is
    // saved here, which keeps the preview light enough to run while the mouse moves.
    Pic_Dibujo().Cls();
    Foto_Dibuja();
    Dibuja_Polilinea();
}

// A turned rendering about another pivot than the corner is made again about the corner, with
// the image where it lay: the world file keeps no pivot, and a photo opened again is turned about
// its corner.
void pivote_a_esquina() {
    auto& f = Foto;
    if (f.Girada != -1 || (f.Pivote_X == 0 && f.Pivote_Y == 0) || Foto_Imagen.original.isNull()) return;
    // Read before the pivot is zeroed, because the mapping from image to world depends on the
    // pivot; read afterwards, it would return the new place and the photo would jump.
    const QPointF antes = Foto_Imagen_a_Mundo(0, 0);
    f.Pivote_X = f.Pivote_Y = 0;
    Foto_Fija_Pixel(0, 0, antes.x(), antes.y());
}

// Also ends the running command, so that further clicks do not go on feeding a photo command that
// has nothing to work on.
void sin_foto(const QString& titulo) {
    MsgBox(QStringLiteral("No ehay foto Ráster insertada"), msg::Exclamacion, titulo);
    Orden_Termina(0);
}

} // namespace

// Adds to the angle already held, so steps add up: two calls with 0.05 turn the photo by 0.1. It
// saves the world file and redraws by itself. Zero is a case of its own: Foto_Rota_Imagen then
// goes back to the plain image.
void Foto_Gira(double angulo) {
    auto& f = Foto;
    f.Giro += angulo;
    // The plain image is first turned into the square form at angle 0, which shifts the corner so
    // the image stays where it lies. Without this step the corner of the image would be taken for
    // the corner of the larger square.
    if (f.Giro != 0) Foto_Como_Cuadro();
    const QString ruta = Foto_Ruta();
    double g = f.Giro;
    // The angle goes through a local because Foto_Rota_Imagen takes it by reference and hands it
    // back reduced; the reduced value is what gets stored and saved.
    Foto_Rota_Imagen(g, ruta, 0, 0);
    f.Giro = g;
    Foto_Graba(ruta, -1);
    Dibuja(0, 0);
}

// Runs one button of the photo bar by its code: some codes are handed to a full command, the
// others change the placement in memory, which is then saved and redrawn at the end.
void Foto_Escala(const QString& codigo) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Foto_Escala: Error nº "); }, [&] {
        const QString ruta = Foto_Ruta();
        // Three codes go on without a photo. FOTO inserts one, VSI reaches Foto_Raster_Activa,
        // which offers to insert one, and MAS matches no branch below; with an empty path the save
        // at the end does nothing.
        if (ruta.isEmpty() && codigo != u"MAS" && codigo != u"VSI" && codigo != u"FOTO") {
            MsgBox(QStringLiteral("No hay foto Ráster insertada"), msg::Exclamacion, QStringLiteral("Fotohrafía Ráster:"));
            return;
        }
        auto& f = Foto;
        // A pixel size of 0 would stay 0 through every scale step, as those multiply, so it is
        // raised to 1 first.
        if (f.PixelX == 0) f.PixelX = 1;
        if (f.PixelY == 0) f.PixelY = 1;
        const double w = std::abs(f.X2 - f.X1), h = std::abs(f.Y2 - f.Y1);
        // Moves follow the zoom. With Escala at 0.5 the small step is 1 drawing unit and the large
        // one 10.
        const double s = W.Vista_Estado.Escala, paso = 2 * s, paso_grande = 20 * s;
        // Codes that belong to complete commands. They return right after Ejecuta_Orden, so the
        // saving and redrawing at the end of this function is not done for them.
        static const QHash<QString, QString> ordenes{
            {QStringLiteral("G_E"), QString(Cod::Georreferenciar_por_puntos)},
            {QStringLiteral("M2P"), QString(Cod::Mover_la_foto)},
            {QStringLiteral("G3P"), QString(Cod::Foto_girar_3_puntos)},
            {QStringLiteral("EX"), QString(Cod::Foto_escalar_X)},
            {QStringLiteral("EY"), QString(Cod::Foto_escalar_Y)},
            {QStringLiteral("FOTO"), QString(Cod::Insertar_foto)},
            {QStringLiteral("PROP"), QString(Cod::Propiedades_de_la_foto)},
            {QStringLiteral("ELDAT"), QString(Cod::Centrar_la_foto)},
            {QStringLiteral("ELFOT"), QString(Cod::Quitar_la_foto)}};
        if (const auto it = ordenes.constFind(codigo); it != ordenes.constEnd()) {
            Ejecuta_Orden(*it);
            return;
        }
        // A scale step of a photo of no recorded width or height has no factor.
        const auto factor = [](double lado, double k, double d) {
            // The side cancels out and k/d remains: 899/900 changes the pixel size by about 0.11
            // %, 99/100 by 1 %. With a side of 0 the quotient would be 0/0, and the resulting NaN
            // would end up in the placement, so an error is raised instead.
            if (lado == 0) throw ErrorVB(6, QStringLiteral("Overflow"));
            return lado * k / (lado * d);
        };
        int16_t bandera = -1;
        if (codigo == u"VSI" || codigo == u"VNO") {
            // Foto_Raster_Activa flips the state, so the flag is first set to the opposite of what
            // is wanted: 0 before showing, -1 before hiding. The result is then the same whatever
            // the state was.
            f.Foto_Visible = codigo == u"VSI" ? 0 : -1;
            Foto_Raster_Activa();
            // Keeps Foto_Graba from switching layer 0 on, which would undo the hiding that VNO has
            // just done.
            bandera = 0;
        } else if (codigo == u"EX+") f.PixelX *= factor(w, 899, 900);
        else if (codigo == u"EX-") f.PixelX *= factor(w, 901, 900);
        else if (codigo == u"EX++") f.PixelX *= factor(w, 99, 100);
        else if (codigo == u"EX--") f.PixelX *= factor(w, 101, 100);
        else if (codigo == u"EY+") f.PixelY *= factor(h, 899, 900);
        else if (codigo == u"EY-") f.PixelY *= factor(h, 901, 900);
        else if (codigo == u"EY++") f.PixelY *= factor(h, 99, 100);
        else if (codigo == u"EY--") f.PixelY *= factor(h, 101, 100);
        else if (codigo == u"DX+") f.X1 += paso, f.X2 += paso;
        else if (codigo == u"DX-") f.X1 -= paso, f.X2 -= paso;
        else if (codigo == u"DX++") f.X1 += paso_grande, f.X2 += paso_grande;
        else if (codigo == u"DX--") f.X1 -= paso_grande, f.X2 -= paso_grande;
        else if (codigo == u"DY+") f.Y1 += paso, f.Y2 += paso;
        else if (codigo == u"DY-") f.Y1 -= paso, f.Y2 -= paso;
        else if (codigo == u"DY++") f.Y1 += paso_grande, f.Y2 += paso_grande;
        else if (codigo == u"DY--") f.Y1 -= paso_grande, f.Y2 -= paso_grande;
        else if (codigo == u"G+") Foto_Gira(0.05);
        else if (codigo == u"G-") Foto_Gira(-0.05);
        else if (codigo == u"G++") Foto_Gira(1);
        else if (codigo == u"G--") Foto_Gira(-1);
        Foto_Graba(Foto_Ruta(), bandera);
        Dibuja(0, 0);
    });
}

// Moves the photo by the way the cursor has gone since the last call, then makes the cursor the
// new reference. Starting at 100, calls with 103 and 105 move it by 3 and by 2, 5 in all. Preview
// and final click can thus share it without counting any stretch twice. Ref_X[1] and Ref_Y[1] must
// hold the start point before the first call.
void Foto_Desplaza(double cursor_x, double cursor_y) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Foto_Desplaza: Error nº "); }, [&] {
        if (Foto_Ruta().isEmpty()) {
            sin_foto(QStringLiteral("Desplazar Foto:"));
            return;
        }
        auto& f = Foto;
        if (f.PixelX == 0) f.PixelX = 1;
        if (f.PixelY == 0) f.PixelY = 1;
        f.X1 += cursor_x - f.Ref_X[1];
        f.Y1 += cursor_y - f.Ref_Y[1];
        f.Ref_X[1] = cursor_x;
        f.Ref_Y[1] = cursor_y;
        Foto_Graba(Foto_Ruta(), -1);
        Dibuja(0, 0);
    });
}

// Works from the points collected in Ref_X and Ref_Y. In the three-point modes, 0 is the photo's
// corner at the start, 1 the fixed point, 2 the point being moved and 3 its new place; it runs on
// each mouse move and only repaints. Otherwise 1 to 3 are points on the photo and 4 to 6 their
// true places, and the result is saved.
void Foto_Gira_y_Escala() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Foto_Gira_y_Escala: Error nº "); }, [&] {
        if (Foto_Ruta().isEmpty()) {
            sin_foto(QStringLiteral("Fotografía Ráster:"));
            return;
        }
        auto& f = Foto;
        const auto& X = f.Ref_X;
        const auto& Y = f.Ref_Y;
        const QString& modo = Inter.Foto_Modo;
        if (es_tres_puntos(modo)) {
            // Two coincident points give no direction to turn or scale by.
            if (X[1] == X[2] && Y[1] == Y[2]) return;
            // Point 3 exists only during the Pto_2_3 step. The caller must therefore not change
            // Orden_Actual before this has run for the last click.
            if (Inter.Orden_Actual != u"Pto_2_3") return;
            // Factor from the distances to the fixed point: with X at 10 for the fixed point, 20
            // for the second and 25 for the new place, fx is 15/10 = 1.5. A factor of 0 stands for
            // "not usable" and the scale is skipped, as it would flatten the photo to nothing.
            const double fx = X[2] != X[1] ? (X[3] - X[1]) / (X[2] - X[1]) : 0;
            const double fy = Y[2] != Y[1] ? (Y[3] - Y[1]) / (Y[2] - Y[1]) : 0;
            if (modo == u"F_EscalaX") {
                if (fx == 0) return;
                // Counted from the pixel size at the start of the command, not from the current
                // one; otherwise every preview would multiply the one before.
                f.PixelX = f.PixelX0 * fx;
                // Moves the corner so that the fixed point stays put. With the corner at 0, the
                // fixed point at 10 and fx = 1.5, the corner goes to 0 - (15 - 10) = -5, and the
                // fixed point is again at -5 + 15 = 10.
                f.X1 = X[0] - ((X[1] - X[0]) * fx - (X[1] - X[0]));
            } else if (modo == u"F_EscalaY") {
                if (fy == 0) return;
                f.PixelY = f.PixelY0 * fy;
                f.Y1 = Y[0] - ((Y[1] - Y[0]) * fy - (Y[1] - Y[0]));
            } else {
                // The guide from the fixed point to the point being turned.
                Inter.Lineas_Guia[1] = {true, double(Pantalla_X(X[1])), double(Pantalla_Y(Y[1])), double(Pantalla_X(X[2])),
                                        double(Pantalla_Y(Y[2]))};
                const double dtheta = azimut(X[1], Y[1], X[3], Y[3]) - azimut(X[1], Y[1], X[2], Y[2]);
                // Offset of the fixed point from the starting corner, in picture pixels: 50 units
                // to the right at a PixelX of 0.5 give px = 100. The Y difference is taken the
                // other way round because picture rows go down while Y goes up.
                const double px = (X[1] - X[0]) / f.PixelX, py = (Y[0] - Y[1]) / f.PixelY;
                // The photo turns about the fixed point: the image pixel under it stays there,
                // also when the picture was plain before the turn.
                const QPointF fijo = Foto_Mundo_a_Imagen(X[1], Y[1]);
                // Added to the angle at the start of the command, so that repeated previews
                // replace each other instead of piling up.
                f.Giro = f.Giro0 + dtheta;
                double g = f.Giro;
                Foto_Rota_Imagen(g, Foto_Ruta(), px, py);
                f.Giro = g;
                Foto_Fija_Pixel(fijo.x(), fijo.y(), X[1], Y[1]);
            }
            repinta_rapido();
            return;
        }
        // Six points: three on the photo and their true places.
        if ((X[4] == X[5] && Y[4] == Y[5]) || (X[5] == X[6] && Y[5] == Y[6])) return;
        if (X[1] == X[2] || Y[2] == Y[3]) throw ErrorVB(11, QStringLiteral("Division by zero"));
        // X scale from points 1 and 2, Y scale from points 2 and 3. If the first two lie 100 apart
        // in X on the photo and 150 apart in truth, sx is 1.5. Hence the check above: equal X in
        // the first pair or equal Y in the second leaves nothing to divide by.
        const double sx = std::abs(X[4] - X[5]) / std::abs(X[1] - X[2]);
        const double sy = std::abs(Y[5] - Y[6]) / std::abs(Y[2] - Y[3]);
        f.Giro += azimut(X[4], Y[4], X[5], Y[5]) - azimut(X[1], Y[1], X[2], Y[2]);
        if (f.Giro != 0) Foto_Como_Cuadro();
        double g = f.Giro;
        Foto_Rota_Imagen(g, Foto_Ruta(), 0, 0);
        f.Giro = g;
        f.PixelX *= sx;
        f.PixelY *= sy;
        f.X1 += X[1] - X[4];
        f.Y1 += Y[1] - Y[4];
        Foto_Graba(Foto_Ruta(), -1);
        Dibuja(0, 0);
    });
}

// The last click of a three-point turn or scale: the result goes to the world file at once.
void Foto_Tres_Puntos_Termina() {
    // Has to come first: moving the pivot to the corner changes X1 and Y1, from which the opposite
    // corner is then worked out and which the world file receives.
    pivote_a_esquina();
    Foto.X2 = Foto.X1 + Foto_Picture_Ancho(Foto_Imagen, Foto.Girada == -1) * Foto.PixelX;
    Foto.Y2 = Foto.Y1 - Foto_Picture_Alto(Foto_Imagen, Foto.Girada == -1) * Foto.PixelY;
    Foto_Graba(Foto_Ruta(), -1);
}

void Filas_Foto(Tabla_Filas& t) {
    t.Codigos({L(Cod::Insertar_foto)}, [](const QString&) { Foto_Raster_Inserta(); });
    t.Codigos({L(Cod::Mostrar_u_ocultar_la_foto)}, [](const QString&) { Foto_Raster_Activa(); });
    t.Codigos({L(Cod::Propiedades_de_la_foto)}, [](const QString&) { Foto_Propiedades(); });
    t.Codigos({L(Cod::Quitar_la_foto)}, [](const QString&) { Foto_Elimina(); });
    t.Codigos({L(Cod::Centrar_la_foto)}, [](const QString&) { Foto_Centra(); });
    t.Codigos({L(Cod::Barra_de_edicion_de_la_foto)}, [](const QString&) {
        Ventana().Foto_Barra_Muestra();
    });
    const auto puntos = [] { Inter.Modo_Entrada_Puntos = -1; };
    // Both scales, the turn and the six-point command all begin at the step Pto_1, and the mouse
    // steps tell them apart by Foto_Modo.
    Fila_Iniciar(t, {L(Cod::Foto_girar_3_puntos)}, QString(), L("Pto_1"), L("Pun"), L("1GF"), L("2GF"), [puntos] {
        puntos();
        Inter.Foto_Modo = L("F_Gira");
        // The angle at the start, from which each preview counts its turn.
        Foto.Giro0 = Foto.Giro;
    });
    Fila_Iniciar(t, {L(Cod::Foto_escalar_X)}, QString(), L("Pto_1"), L("Pun"), L("1XF"), L("2XF"), [puntos] {
        puntos();
        Inter.Foto_Modo = L("F_EscalaX");
        Foto.PixelX0 = Foto.PixelX;
        Foto.PixelY0 = Foto.PixelY;
    });
    Fila_Iniciar(t, {L(Cod::Foto_escalar_Y)}, QString(), L("Pto_1"), L("Pun"), L("1YF"), L("2YF"), [puntos] {
        puntos();
        Inter.Foto_Modo = L("F_EscalaY");
        Foto.PixelY0 = Foto.PixelY;
    });
    Fila_Iniciar(t, {L(Cod::Georreferenciar_por_puntos)}, QString(), L("Pto_1"), L("Pun"), L("1GEF"), L("2GEF"),
                 puntos);
    Fila_Iniciar(t, {L(Cod::Mover_la_foto)}, QString(), L("Foto_Desplaza"), L("Pun"), L("1DF"), L("2DF"), puntos);
}

// Drives the photo commands click by click. Orden_Actual names the step, and each handler stores
// its points and names the next: Pto_1, Pto_2_3, and for six points also Pto_4, Pto_5_6 and
// Pto_6_7.
void Pasos_Foto(Pasos_Tablas& p) {
    // The handlers keep this reference. It remains good when a new photo is inserted, because Foto
    // is then overwritten in place by assignment.
    auto& F = Foto;
    const auto cadena = [](const char* siguiente) {
        // The second point of the finished pair becomes the first of the next, already given, so a
        // single click completes that pair.
        Inter.Pto1_X = Inter.Pto2_X;
        Inter.Pto1_Y = Inter.Pto2_Y;
        Inter.Pto1_Pendiente = -1;
        Inter.Orden_Actual = L(siguiente);
    };
    const auto informa = [](const char* t) { Inter.Informa_Texto = QStringLiteral("       ") + L(t); };
    p.Primer_Clic.Pon({L("Foto_Desplaza")}, [&F](Paso_Clic&) {
        F.Ref_X[1] = Inter.Pto1_X;
        F.Ref_Y[1] = Inter.Pto1_Y;
    });
    // The seventh click shows the photo's first point again: it goes onto its true place.
    p.Primer_Clic.Pon({L("Pto_6_7")}, [&F](Paso_Clic& c) {
        Inter.Pto2_X = F.Ref_X[4];
        Inter.Pto2_Y = F.Ref_Y[4];
        F.Ref_X[1] = c.X;
        F.Ref_Y[1] = c.Y;
        Inter.Pto1_Pendiente = 0;
        // Moves by true place minus click: clicked at 98 with its true place at 100, the photo
        // goes 2 to the right.
        Foto_Desplaza(F.Ref_X[4], F.Ref_Y[4]);
        Vista_Refresca();
        Vista_Refresca();
        Orden_Termina(0);
    });
    p.Par.Pon({L("Foto_Desplaza")}, [](Paso_Clic&) {
        // The previews have already moved the photo most of the way; only the stretch since the
        // last of them is added here.
        Foto_Desplaza(Inter.Pto2_X, Inter.Pto2_Y);
        Orden_Termina(0);
        Inter.Pto1_X = Inter.Pto2_X;
        Inter.Pto1_Y = Inter.Pto2_Y;
        Inter.Pto1_Indice = Inter.Pto2_Indice;
        Inter.Orden_Actual.clear();
    });
    p.Par.Pon({L("Pto_1")}, [&F, cadena](Paso_Clic&) {
        // Corner before any change; the scales and the pivot of the turn are measured from it.
        F.Ref_X[0] = F.X1, F.Ref_Y[0] = F.Y1;
        F.Ref_X[1] = Inter.Pto1_X, F.Ref_Y[1] = Inter.Pto1_Y;
        F.Ref_X[2] = Inter.Pto2_X, F.Ref_Y[2] = Inter.Pto2_Y;
        Inter.Texto_Segundo_Punto = es_tres_puntos(Inter.Foto_Modo)
                                        ? QStringLiteral("Indica la nueva posición...")
                                        : QStringLiteral("Indica en la foto la tercera referencia...");
        cadena("Pto_2_3");
    });
    p.Par.Pon({L("Pto_2_3")}, [&F, informa](Paso_Clic&) {
        F.Ref_X[2] = Inter.Pto1_X, F.Ref_Y[2] = Inter.Pto1_Y;
        F.Ref_X[3] = Inter.Pto2_X, F.Ref_Y[3] = Inter.Pto2_Y;
        if (es_tres_puntos(Inter.Foto_Modo)) {
            // Final result, world file, full redraw in place of the quick one, and only then the
            // end of the command, since the calculation needs Orden_Actual to be still Pto_2_3.
            Foto_Gira_y_Escala();
            Foto_Tres_Puntos_Termina();
            Dibuja(0, 0);
            Orden_Termina(0);
            return;
        }
        informa("Indica el primer punto...");
        Inter.Texto_Segundo_Punto = QStringLiteral("Indica el segundo punto...");
        // The true places start a pair of their own, so the third photo point must not be taken as
        // its first point.
        Inter.Pto1_Pendiente = 0;
        Inter.Orden_Actual = L("Pto_4");
    });
    p.Par.Pon({L("Pto_4")}, [&F, cadena, informa](Paso_Clic&) {
        // Only point 4 is stored. The second click of this pair is point 5, which cadena carries
        // over and the next step stores.
        F.Ref_X[4] = Inter.Pto1_X, F.Ref_Y[4] = Inter.Pto1_Y;
        informa("Indica el tercer punto...");
        Inter.Texto_Segundo_Punto = QStringLiteral("Indica el tercer punto...");
        cadena("Pto_5_6");
    });
    p.Par.Pon({L("Pto_5_6")}, [&F, informa](Paso_Clic&) {
        F.Ref_X[5] = Inter.Pto1_X, F.Ref_Y[5] = Inter.Pto1_Y;
        F.Ref_X[6] = Inter.Pto2_X, F.Ref_Y[6] = Inter.Pto2_Y;
        Foto_Gira_y_Escala();
        informa("Indica otra vez el primer punto en la foto...");
        Inter.Texto_Segundo_Punto = QStringLiteral("Indica el tercer puntoxxx...");
        Inter.Pto1_Pendiente = 0;
        Inter.Orden_Actual = L("Pto_6_7");
    });
    p.Previa_A.Pon({L("Foto_Desplaza")}, [](Paso_Clic& c) { Foto_Desplaza(c.X, c.Y); });
    p.Previa_A.Pon({L("Pto_1")}, [&F](Paso_Clic&) { F.Ref_X[2] = Inter.Pto2_X, F.Ref_Y[2] = Inter.Pto2_Y; });
    p.Previa_A.Pon({L("Pto_2_3")}, [&F](Paso_Clic&) {
        F.Ref_X[2] = Inter.Pto1_X, F.Ref_Y[2] = Inter.Pto1_Y;
        F.Ref_X[3] = Inter.Pto2_X, F.Ref_Y[3] = Inter.Pto2_Y;
        // The six-point command is not previewed: its points 4 to 6 are still to come at this
        // step.
        if (es_tres_puntos(Inter.Foto_Modo)) Foto_Gira_y_Escala();
    });
}

} // namespace qlm
