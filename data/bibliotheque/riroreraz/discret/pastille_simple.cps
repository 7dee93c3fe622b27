<< Composant Plavirex >>
¤#Version¤
5·2·
Varnosti Labs·Varnosti·
V5.2 Win. 95,98,Me,XP,NT4,2000·
¤#Autre¤
1000·1000·
0·3·0·100·pastille_simple.cps·pastille_simple·J·0···Pastille simple·0·
J?·900·650·1·0·arial·150·0·0·0·0·
·900·1250·0·0·arial·150·0·0·0·0·
·900·1450·0·0·arial·150·0·0·0·0·
·900·1650·0·0·arial·150·0·0·0·0·
¤#Pastille¤
1000·1000·1·0·0··0·3·1·250·250·0·250·250·0·100·100·0·0·0·0·0·
¤#FIN¤
