<< Composant Plavirex >>

¤#Version¤
5·1·
Varnosti Labs·Varnosti·
V5.1 Win. 95,98,Me,XP,NT4,2000·

¤#Pastille¤
0·0·1·4·0·Entrée·0·3·1·180·180·0·180·180·0·90·90·0·1·230·
254·0·2·0·0·Sortie µ·1·1·0·200·120·7·0·0·0·90·90·0·0·0·
¤#Autre¤
0·0·
0·3·0·100·C:\Program Files\Plavirex\Composants\RÉSIST.CPS·Résistance·R·0···1/4 W ± 5 %·0·
R?·0·-300·1·0·arial·300·0·0·0·0·
10k·0·-600·1·0·arial·300·0·0·0·0·
·0·0·0·0·arial·300·0·0·0·0·
·0·0·0·0·arial·300·0·0·0·0·

¤#Contour¤
-100·-100·354·-100·20·0·16711680·0·0·
¤#FIN¤