// The copy buffer on disk ("Sel.tpp", one drawing record): read when another copy of the program
// pastes, then merged into the active drawing and drawn.
#include "objetivo.h"
#include "semillas_obras.h"

#include "commands/sel_copia.h"
#include "view/sel_entorno.h"
#include "core/estado.h"
#include "core/fichero_top.h"

using namespace qlm;

QLM_OBJETIVO(seleccion, 64) {
    fuzz::Fichero_Temporal(Sel_Fichero(), datos);
    if (!Sel_en_Disco_Pega()) return;
    // What reads writes back to the same record.
    QByteArray b, otra;
    QString error;
    QLM_EXIGE(Top_Escribe_Dibujo(Copia.Sel_Copia_Datos, b, error));
    Dibujo d;
    QLM_EXIGE(Top_Lee_Dibujo(b.constData(), b.size(), d, error));
    QLM_EXIGE(Top_Escribe_Dibujo(d, otra, error));
    QLM_EXIGE(otra == b);
    fuzz::Obra_Un_Plano();
    mn_pegar_sel(-1);
    Sel_Redibuja();
}

QLM_SEMILLAS(seleccion) {
    std::vector<QByteArray> s;
    for (const QByteArray& obra : fuzz::Obras_Semilla()) {
        const Top_Lectura l = Top_Lee(obra.constData(), obra.size());
        if (!l.ok || l.version != Top_Version::V600) continue;
        for (int32_t i = 1; i <= l.documento.NDibujos; ++i) {
            QByteArray b;
            QString error;
            if (Top_Escribe_Dibujo(l.documento.Dibujos[i], b, error)) s.push_back(b);
        }
    }
    return s;
}
