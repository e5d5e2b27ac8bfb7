#include "road/peralte_obra.h"

#include "core/error_vb.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "road/peralte_construido.h"
#include "view/eje_estado.h"

namespace qlm {

namespace {

// The superelevation of the current axis with the settings `a`, derived again only when the
// axis's main points, its vertex count or the settings changed.
const std::shared_ptr<const Peralte_Eje_Datos>& peralte_eje(const Peralte_Ajustes_Datos& a) {
    auto& e = Peralte_Estado;
    const Puntos_PK m = Eje_Puntos_Principales();
    const int32_t v = Eje_NVertices();
    if (e.Eje_Calculado && e.Eje_Calculado->Ajustes == a && e.Eje_Calculado_De == m && e.Eje_Calculado_Vertices == v)
        return e.Eje_Calculado;
    auto r = std::make_shared<Peralte_Eje_Datos>();
    r->Ajustes = a;
    r->Singulares = Ptos_Singulares_Calcula(m, Transicion_Arcos(a.Trancision));
    r->Aplicado = Peralte_Sobre_Bombeo(a) && m.N() > 0;
    if (r->Aplicado) r->Diagrama = Peralte_Diagrama_Calcula(m, a, v);
    e.Eje_Calculado = std::move(r);
    e.Eje_Calculado_De = m;
    e.Eje_Calculado_Vertices = v;
    return e.Eje_Calculado;
}

// The singular points the listing shows: where the crossfall the sections are built with changes,
// as the diagram uses them. Without superelevation applied the crown holds from end to end.
Puntos_PK puntos_listado(const Peralte_Eje_Datos& p) {
    if (p.Aplicado && p.Diagrama.Singulares.N() > 0) return p.Diagrama.Singulares;
    const Puntos_PK& s = p.Singulares;
    Puntos_PK r;
    for (const int32_t i : {1, s.N()})
        if (s.N() >= 1) r.Anade(s.PK[size_t(i)], s.Etiqueta[size_t(i)]);
    return r;
}

} // namespace

Puntos_PK Eje_Puntos_Principales() {
    Puntos_PK p;
    const auto& r = Eje_Estado.Estaciones_Rotuladas;
    for (int32_t i = 1; i <= std::min({r.N, r.PK.Limite_Superior(), r.Etiqueta.Limite_Superior()}); ++i)
        p.Anade(r.PK[i], r.Etiqueta[i]);
    return p;
}

int32_t Eje_NVertices() { return Eje_Estado.Eje_NVertices; }

void Clo_Ver_Ptos_Singul(int16_t mostrar, double& transicion) {
    Guarda_Procedimiento(QStringLiteral("Clo_Ver_Ptos_Singul"), [&] {
        const Puntos_PK m = Eje_Puntos_Principales();
        if (m.N() == 0) return;
        // The superelevation the sections are built with, from the settings loaded once: its
        // singular points, the transition of its arcs and, for the listing, the slopes of every
        // section.
        const auto peralte = Peralte_Eje();
        transicion = Transicion_Arcos(peralte->Ajustes.Trancision);
        Peralte_Estado.Ptos_Singulares = peralte->Singulares;
        if (mostrar == 0) return;
        const QString fin = QStringLiteral("\r\n");
        QString t = Ptos_Singulares_Listado(m, puntos_listado(*peralte), transicion) + fin;
        int16_t lado = 0;
        double izq = 0, dch = 0;
        const Peralte_Construido construido;
        for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
            const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
            if (d.Tipo != tipos::Perfil) continue;
            const double pk = d.Perfil_Bloque.Valores[0];
            construido.En_PK(pk, lado, izq, dch);
            t += Formato_Num(pk, 3, 5);
            if (izq != 0 || dch != 0)
                t += QLatin1Char(' ') + (lado == -1 ? QStringLiteral("Izq") : QStringLiteral("Dch")) + QLatin1Char(' ') +
                     Formato_Num(izq, 3, 5) + QLatin1Char(' ') + Formato_Num(dch, 3, 5);
            t += fin;
        }
        Ext_Mensaje(t, QStringLiteral("P.Singulares"));
    });
}

void Clo_Ver_Ptos_Singul() {
    double transicion = Transicion_Sin_Clotoides;
    Clo_Ver_Ptos_Singul(0, transicion);
}

void Clo_Peralte_de_PK(double pk, int16_t& lado, double& izq, double& dch) {
    Guarda_Procedimiento(QStringLiteral("Clo_Peralte_de_PK"), [&] {
        Clo_Ver_Ptos_Singul();
        Peralte_Construido().En_PK(pk, lado, izq, dch);
    });
}

void Clo_Peraltes_Calcula() {
    auto& e = Peralte_Estado;
    const bool ok = Guarda_Procedimiento(QStringLiteral("Clo_Peraltes_Calcula"), [&] {
        Clo_Ver_Ptos_Singul();
        // The diagram the sections are built with: none while superelevation is not applied, not
        // the one built last with other settings.
        e.Peralte_Diagrama = Peralte_Construido().Diagrama();
    });
    if (!ok) e.Peralte_Diagrama = Peralte_Diagrama_Datos{};
}

void Clo_Peraltes_Diagrama() {
    const Puntos_PK m = Eje_Puntos_Principales();
    if (m.N() == 0) return;
    Peralte_Estado.Curvatura_Diagrama = Curvatura_Diagrama_Calcula(m, Peralte_Estado.Ptos_Singulares);
}

void Clo_Peralte(double pk, int16_t& lado, double& izq, double& dch) {
    (void)lado;
    Guarda_Procedimiento(QStringLiteral("Clo_Peralte"), [&] {
        Clo_Ver_Ptos_Singul();
        Peralte_Eje()->En_PK(pk, izq, dch);
    });
}

void Peralte_Eje_Datos::En_PK(double pk, double& izq, double& dch) const {
    if (Aplicado) Diagrama.En_PK(pk, izq, dch);
}

void Peralte_Eje_Datos::En_PK(double pk, int16_t& lado, double& izq, double& dch) const {
    if (Aplicado) Diagrama.En_PK(pk, lado, izq, dch);
}

std::shared_ptr<const Peralte_Eje_Datos> Peralte_Eje() {
    auto& e = Peralte_Estado;
    Guarda_Procedimiento(QStringLiteral("Peralte_Eje"), [&] {
        peralte_eje(Peralte_Ajustes_Carga());
    });
    if (!e.Eje_Calculado) e.Eje_Calculado = std::make_shared<Peralte_Eje_Datos>();
    return e.Eje_Calculado;
}

} // namespace qlm
