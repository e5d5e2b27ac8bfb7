#include "shell/f_qlm.h"

#include "core/estado.h"
#include "shell/area_dibujo.h"
#include "shell/interaccion_vista.h"
#include "shell/vista_conexion.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qlm {

F_qlm::F_qlm(QWidget* padre) : QMainWindow(padre) {
    setObjectName(QStringLiteral("F_qlm"));
    setWindowTitle(QStringLiteral("Quiloma"));
    resize(1200, 800);

    Divisor = new QSplitter(Qt::Horizontal, this);
    auto* panel = new QWidget(Divisor);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(2, 2, 2, 2);
    TreeView1 = new QTreeWidget(panel);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    lay->addWidget(TreeView1, 2);
    Capas_Lista = new QListWidget(panel);
    Capas_Lista->setObjectName(QStringLiteral("Capas_Lista"));
    lay->addWidget(Capas_Lista, 1);
    draw = new Area_Dibujo(Divisor);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    Divisor->addWidget(panel);
    Divisor->addWidget(draw);
    Divisor->setStretchFactor(0, 0);
    Divisor->setStretchFactor(1, 1);
    Divisor->setSizes({220, 980});
    setCentralWidget(Divisor);

    Etiqueta_Estado = new QLabel(this);
    statusBar()->addWidget(Etiqueta_Estado, 1);

    Interaccion_Conecta(*this);
    Ventana_Pon(this);
    Vista_Conecta(*draw);
}

F_qlm::~F_qlm() {
    if (&Ventana() == static_cast<IVentana*>(this)) Ventana_Pon(nullptr);
}

void F_qlm::Capas_Lista_Rellena() {
    Capas_Lista->clear();
    Capas_Lista->addItem(QStringLiteral("Puntos"));
    for (int32_t i = 1; i <= W.NCapas && i <= W.Capa_Datos.Limite_Superior(); ++i)
        Capas_Lista->addItem(W.Capa_Datos[i].Nombre);
}

void F_qlm::Titulo_Pon(const QString& t) { setWindowTitle(t); }
void F_qlm::Estado_Texto_Pon(const QString& t) { Etiqueta_Estado->setText(t); }
void F_qlm::Dibujo_Refresca() { draw->update(); }
Picture* F_qlm::Dibujo_Picture() { return &draw->Pic(); }

void F_qlm::Text1_Pon(const QString& t) { Text1->setPlainText(t); }

bool F_qlm::Text1_Lee(QString& t) {
    t = Text1->toPlainText();
    return true;
}

// The work tree: one group per kind (the hidden DATOS1 drawing is not listed), each drawing
// under its group with the key "<index>X"; the active drawing is selected.
void F_qlm::Arbol_Rellena() {
    static const char* const grupos[][2] = {
        {"PLANTA", "Planta"},       {"LONGITUDINAL", "Longitudinal"}, {"SECCION", "Sección"},
        {"PERFIL", "Perfiles"},     {"PLANOS", "Planos"},             {"OTROS", "Documentos"},
        {"BLOQUE", "Bloques"}};
    TreeView1->clear();
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (const auto& g : grupos) {
        QTreeWidgetItem* grupo = nullptr;
        for (int32_t i = 1; i <= n; ++i) {
            const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
            if (d.Tipo != QLatin1String(g[0])) continue;
            if (!grupo) {
                grupo = new QTreeWidgetItem(TreeView1, {QString::fromUtf8(g[1])});
                grupo->setData(0, Qt::UserRole, QString());
            }
            auto* it = new QTreeWidgetItem(grupo, {d.Nombre});
            it->setData(0, Qt::UserRole, QString::number(i) + QLatin1Char('X'));
            if (i == Doc.Dibujo_Actual) TreeView1->setCurrentItem(it);
        }
        if (grupo) grupo->setExpanded(true);
    }
}

} // namespace qlm
