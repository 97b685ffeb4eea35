#include "cli/help_text.h"

namespace cintrelle::cli {

std::string_view HelpText() {
  return R"(Calculateur de pliage : pliage en l'air de la tôle sur presse plieuse.

Usage :
  projet_cintrelle                  ouvre la fenêtre du calculateur
  projet_cintrelle calcul [OPTIONS] une pièce, comme la fenêtre la calcule
  projet_cintrelle calcul --lot FICHIER|- [--format csv|json]
                                    une pièce par ligne d'un fichier CSV
  projet_cintrelle developpe --cotes C1,C2... [--angles A1...] [OPTIONS]
                                    le développé d'une pièce de plusieurs plis
  projet_cintrelle developpe --lot FICHIER|- [--format csv|json]
                                    un développé par ligne d'un fichier CSV
  projet_cintrelle abaque [OPTIONS] --format csv|pdf [-o FICHIER]
                                    l'abaque de pliage (20 épaisseurs x 20 vés)
  projet_cintrelle materiaux [--format texte|csv|json]
                                    la table des matériaux et leurs sources
  projet_cintrelle --help | --version

Options de calcul (le texte est saisi dans la case tel quel, les nombres
s'écrivent avec un point ; une case non donnée garde son texte de départ) :
  --epaisseur T     épaisseur de la tôle, mm
  --angle T         angle du pli, degrés
  --longueur T      longueur pliée, mm
  --re T            limite élastique Re, N/mm²
  --allongement T   allongement A, %
  --materiau NOM    le Re et l'A% d'un matériau (un --re ou --allongement
                    donné l'emporte)
  --ve T            vé choisi, mm ; un vé de la table donne son rayon
  --rayon T         rayon intérieur, pour un vé hors de la table (un vé de
                    la table impose le sien, ce que la sortie d'erreur dit)
  --format F        texte (par défaut), csv ou json
  --lot FICHIER     fichier CSV (« - » : l'entrée standard) dont l'en-tête
                    nomme des colonnes parmi epaisseur, angle, longueur, re,
                    allongement, ve, rayon et materiau ; une cellule vide
                    garde le texte de départ, une ligne de cellules vides
                    n'est pas une pièce ; les autres colonnes sont recopiées
                    après les entrées ; sortie csv (par défaut) ou json, une
                    ligne par pièce, dans l'ordre

Le développé (longueur à plat du flan) : la somme des cotes extérieures et
du DeltaL de chaque pli (celui que la fenêtre montre pour le vé, l'épaisseur
et le rayon) ; chaque DeltaL et le total sont tronqués au dixième.
  --cotes C1,C2...  cotes extérieures des ailes, mm, séparées par des
                    virgules
                    (au sommet fictif d'un pli de 90° ou plus, à la tangente
                    de la face extérieure d'un pli aigu)
  --angles A1,...   angles des plis, degrés, un de moins que de cotes (90 :
                    pli d'équerre, 180 : pas de pli)
  --epaisseur, --ve, --rayon, --materiau, --format comme pour calcul ; --lot
  FICHIER : colonnes parmi epaisseur, ve, rayon, materiau, cotes (requise) et
  angles, une liste par cellule entre guillemets ("50,100,50").
  Exemple : developpe --epaisseur 2 --ve 16 --cotes 50,100,50 --angles 90,90
  donne -4 pour chaque pli (vé 16 : rayon 2.6) et un développé de 191.9 mm.
  Clés : epaisseur ve rayon materiau cotes angles deltal developpe erreur
  (deltal : une cellule « -4,-4 » en csv, un tableau ["-4","-4"] en json).

Options d'abaque : --re, --allongement, --materiau, --angle, --longueur comme
pour calcul ; --format csv ou pdf ; -o FICHIER (par défaut la sortie standard),
remplacé seulement par un abaque calculé et écrit en entier.

Clés des résultats (csv et json, dans cet ordre) :
  epaisseur angle longueur re allongement ve rayon ves_recommandes force
  force_rouge bord_mini delta_l profondeur correction deformation
  deformation_rouge reduction erreur

Statut de sortie : 0 tout est calculé ; 1 un calcul a échoué (le message
d'erreur de la fenêtre sur la sortie d'erreur, ou dans la colonne erreur du
lot), une sortie n'a pas pu être écrite ou le lot lu jusqu'au bout ; 2 ligne
de commande ou en-tête de lot incorrects, fichier impossible à ouvrir ou à
lire.

Voir aussi : man projet_cintrelle
)";
}

}  // namespace cintrelle::cli
