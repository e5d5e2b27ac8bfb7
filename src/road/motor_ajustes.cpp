/*
 * Moves the section settings between the stored settings, a dialog and the caller's record.
 * Motor_Ajustes_Lee reads them with their defaults, and Motor_Ajustes_Pide starts from that
 * reading, repeats the dialog until the values are usable or the user cancels, and then writes the
 * record and the store. The two functions are tied by the key texts, which must match letter for
 * letter.
 */
#include "road/motor_ajustes.h"

#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"

namespace qlm {

namespace {

const QString Grupo = QStringLiteral("Quiloma");
const QString Sub = QStringLiteral("Transv. Terreno");

// The default goes out as a number and the setting comes back as text, which Val_Punto turns into
// a double; whole-number settings are cast by the caller.
double lee(const char* clave, double defecto) {
    return Val_Punto(Ajuste_Lee(Grupo, Sub, QString::fromUtf8(clave), defecto));
}

void guarda(const char* clave, double v) { Ajuste_Guarda(Grupo, Sub, QString::fromUtf8(clave), Texto_General(v)); }

bool si(const QString& t) { return t == QLatin1String("1"); }

} // namespace

// The keys are kept exactly as they are spelled, since a corrected one would no longer find the
// value already stored and would fall back to its default. The same texts are repeated at the end
// of Motor_Ajustes_Pide, so a key is changed in both places or in neither.
void Motor_Ajustes_Lee(Perfil_Datos& r, double& altura_planta) {
    r.P_Par = lee("Distancia parcial", 20), r.P_Izq = lee("Ancho Izquda", 20), r.P_Dch = lee("Ancho Decha", 20);
    r.P_Pko = lee("Pk origen poli", 0), r.P_HRo = lee("Altura rotulac", 1);
    altura_planta = lee("Altura rotulac en planta", 2);
    r.P_CuH = lee("Cuadricula interv horiz", 5), r.P_CuV = lee("Cuadricula interv vertical", 1);
    r.P_Inv = int32_t(lee("Invetir sentido Poli", 0)), r.P_PcE = int32_t(lee("Dibujar PC y Eje", 1));
    r.P_NPe = int32_t(lee("Rotular el nº de perfil", 1));
    r.P_CuC = int32_t(lee("Cuadricula color1", RGB(128, 128, 128)));
}

void Motor_Ajustes_Pide(Perfil_Datos& r, int32_t pol, double& altura_planta, const QString& titulo) {
    // The stored values are read into a scratch record, so that `r` and altura_planta keep the
    // caller's values while the dialog is open.
    Perfil_Datos g;
    double rop = 0;
    Motor_Ajustes_Lee(g, rop);
    double par = g.P_Par, izq = g.P_Izq, dch = g.P_Dch, pko = g.P_Pko, hro = g.P_HRo;
    double cuh = g.P_CuH, cuv = g.P_CuV;
    int32_t inv = g.P_Inv, pce = g.P_PcE, npe = g.P_NPe, cuc = g.P_CuC;
    // The grid switch is not among the stored settings, so its first proposal comes from the
    // caller's record.
    int32_t cdb = r.P_CDb;
    // The dialog is built anew on each round from the local variables, which by then hold what the
    // user typed; a refused entry can be corrected without filling in the rest again.
    for (;;) {
        Dialogo_Propiedades d;
        d.Titulo(titulo);
        d.Anade_Campo(campo::Valor, QStringLiteral("Polilínea"), QString::number(pol));
        const int c_par = d.Anade_Campo(campo::Numero, QStringLiteral("Distancia entre perfiles"), Texto_General(par));
        const int c_izq = d.Anade_Campo(campo::Numero, QStringLiteral("Ancho a la izquierda"), Texto_General(izq));
        const int c_dch = d.Anade_Campo(campo::Numero, QStringLiteral("Ancho a la derecha"), Texto_General(dch));
        const int c_pko = d.Anade_Campo(campo::Numero, QStringLiteral("PK del origen de la polilínea"), Texto_General(pko));
        const int c_inv = d.Anade_Campo(campo::Casilla, QStringLiteral("Invertir el sentido de la polilínea"),
                                        inv == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Dibujos de los perfiles"));
        const int c_hro = d.Anade_Campo(campo::Numero, QStringLiteral("Altura de rotulación"), Texto_General(hro));
        const int c_pce = d.Anade_Campo(campo::Casilla, QStringLiteral("Dibujar el PC y el eje"),
                                        pce == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        const int c_npe = d.Anade_Campo(campo::Casilla, QStringLiteral("Rotular el nº de perfil"),
                                        npe == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        const int c_cdb = d.Anade_Campo(campo::Casilla, QStringLiteral("Cuadrícula"),
                                        cdb != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        const int c_cuh = d.Anade_Campo(campo::Numero, QStringLiteral("Cuadrícula, intervalo horizontal"), Texto_General(cuh));
        const int c_cuv = d.Anade_Campo(campo::Numero, QStringLiteral("Cuadrícula, intervalo vertical"), Texto_General(cuv));
        const int c_cuc = d.Anade_Campo(campo::Color, QStringLiteral("Color de la cuadrícula"), QString::number(cuc));
        const int c_rop = d.Anade_Campo(campo::Numero, QStringLiteral("Altura de los rótulos en planta"), Texto_General(rop));
        d.Mostrar();
        if (!d.Aceptado()) {
            // An accepted interval is greater than 0, so 0 can stand for cancelled and the caller
            // must test it before going on. The other members, altura_planta and the stored
            // settings stay as they were.
            r.P_Par = 0;
            return;
        }
        par = Val_Punto(d.Lee(c_par));
        izq = Val_Punto(d.Lee(c_izq));
        dch = Val_Punto(d.Lee(c_dch));
        pko = Val_Punto(d.Lee(c_pko));
        inv = si(d.Lee(c_inv)) ? 1 : 0;
        hro = Val_Punto(d.Lee(c_hro));
        pce = si(d.Lee(c_pce)) ? 1 : 0;
        npe = si(d.Lee(c_npe)) ? 1 : 0;
        // Ticked is -1 here but 1 for the other switches; the section drawing tests the grid
        // switch against 0.
        cdb = si(d.Lee(c_cdb)) ? -1 : 0;
        cuh = Val_Punto(d.Lee(c_cuh));
        cuv = Val_Punto(d.Lee(c_cuv));
        cuc = int32_t(Val_Punto(d.Lee(c_cuc)));
        rop = Val_Punto(d.Lee(c_rop));
        // An interval of 0 or less would never reach the next section.
        if (par > 0 && izq >= 0 && dch >= 0 && izq + dch > 0) break;
        // One width may be 0 as long as the other is not: 0 and 20 pass, giving a section on one
        // side of the axis, while 0 and 0 or an interval of 0 arrive here.
        MsgBox(QStringLiteral("La distancia entre perfiles y los anchos deben ser mayores que cero"), msg::Critico, titulo);
    }
    // From here on the values have passed the check, so neither the record nor the store receives
    // a refused entry.
    r.P_Par = par, r.P_Izq = izq, r.P_Dch = dch, r.P_Pko = pko, r.P_Inv = inv, r.P_HRo = hro;
    r.P_PcE = pce, r.P_NPe = npe, r.P_CDb = cdb, r.P_CuH = cuh, r.P_CuV = cuv, r.P_CuC = cuc;
    altura_planta = rop;
    guarda("Distancia parcial", par);
    guarda("Ancho Izquda", izq);
    guarda("Ancho Decha", dch);
    guarda("Pk origen poli", pko);
    guarda("Altura rotulac", hro);
    guarda("Invetir sentido Poli", inv);
    guarda("Dibujar PC y Eje", pce);
    guarda("Rotular el nº de perfil", npe);
    guarda("Altura rotulac en planta", rop);
    guarda("Cuadricula interv horiz", cuh);
    guarda("Cuadricula interv vertical", cuv);
    guarda("Cuadricula color1", cuc);
}

} // namespace qlm
