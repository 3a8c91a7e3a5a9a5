"""Messages of the Adventure round windows: the goal, the reward offers."""

from messages import M

M("level_goal_title",
  zhs="目标", zht="目標", en="Goal", fr="Objectif", de="Ziel", id="Target",
  ja="目標", ko="목표", pt="Meta", ru="Цель", es="Objetivo", th="เป้าหมาย",
  vi="Mục tiêu", ar="الهدف", hu="Cél")
M("level_goal_reach",
  zhs="达到这个分数", zht="達到這個分數", en="Reach this score",
  fr="Atteins ce score", de="Erreiche diese Punktzahl", id="Raih skor ini",
  ja="このスコアを目指そう", ko="이 점수를 달성하세요", pt="Alcance esta pontuação",
  ru="Наберите столько очков", es="Alcanza esta puntuación", th="ทำคะแนนให้ถึง",
  vi="Đạt số điểm này", ar="اصل إلى هذه النتيجة", hu="Érd el ezt a pontszámot")
M("level_goal_reached",
  zhs="目标达成！", zht="目標達成！", en="Goal reached!", fr="Objectif atteint !",
  de="Ziel erreicht!", id="Target tercapai!", ja="目標達成！", ko="목표 달성!",
  pt="Meta alcançada!", ru="Цель достигнута!", es="¡Objetivo cumplido!",
  th="ทำสำเร็จแล้ว!", vi="Đã đạt mục tiêu!", ar="تحقق الهدف!", hu="Cél teljesítve!")
M("unlock_hold_title",
  zhs="解锁暂存格", zht="解鎖暫存格", en="Unlock the hold slot",
  fr="Débloque la réserve", de="Ablagefeld freischalten", id="Buka slot simpan",
  ja="キープ枠を解放", ko="보관 칸 잠금 해제", pt="Desbloquear a reserva",
  ru="Открыть ячейку запаса", es="Desbloquea la reserva", th="ปลดล็อกช่องเก็บ",
  vi="Mở khóa ô giữ", ar="افتح خانة الحفظ", hu="Tartórekesz feloldása")
M("button_share",
  zhs="分享", zht="分享", en="Share", fr="Partager", de="Teilen", id="Bagikan",
  ja="シェア", ko="공유", pt="Compartilhar", ru="Поделиться", es="Compartir",
  th="แชร์", vi="Chia sẻ", ar="مشاركة", hu="Megosztás")
