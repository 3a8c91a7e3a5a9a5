"""Messages of the Classic HUD, the hold slot and the Classic result
windows."""

from messages import M

# --- HUD ---
M("hud_hold",
  zhs="暂存", zht="暫存", en="Hold", fr="Réserve", de="Ablage",
  id="Simpan", ja="キープ", ko="보관", pt="Guardar", ru="Запас",
  es="Guardar", th="เก็บไว้", vi="Giữ", ar="احتفاظ", hu="Tartalék")
M("hud_combo_idle",
  zhs="连击", zht="連擊", en="Combo", fr="Combo", de="Combo",
  id="Kombo", ja="コンボ", ko="콤보", pt="Combo", ru="Комбо",
  es="Combo", th="คอมโบ", vi="Combo", ar="كومبو", hu="Kombó")

# --- The game-over window's four bests ---
M("result_best_today",
  zhs="今日最佳", zht="今日最佳", en="Today", fr="Aujourd'hui", de="Heute",
  id="Hari ini", ja="今日", ko="오늘", pt="Hoje", ru="Сегодня",
  es="Hoy", th="วันนี้", vi="Hôm nay", ar="اليوم", hu="Ma")
M("result_best_week",
  zhs="本周最佳", zht="本週最佳", en="This week", fr="Cette semaine", de="Diese Woche",
  id="Minggu ini", ja="今週", ko="이번 주", pt="Esta semana", ru="За неделю",
  es="Esta semana", th="สัปดาห์นี้", vi="Tuần này", ar="هذا الأسبوع", hu="E héten")
M("result_best_all_time",
  zhs="历史最佳", zht="歷史最佳", en="All time", fr="Record absolu", de="Allzeit",
  id="Sepanjang masa", ja="歴代", ko="역대 최고", pt="Recorde geral", ru="За всё время",
  es="Histórico", th="ตลอดกาล", vi="Mọi thời điểm", ar="على الإطلاق", hu="Minden idők")
M("result_best_month",
  zhs="本月最佳", zht="本月最佳", en="This month", fr="Ce mois-ci", de="Diesen Monat",
  id="Bulan ini", ja="今月", ko="이번 달", pt="Este mês", ru="За месяц",
  es="Este mes", th="เดือนนี้", vi="Tháng này", ar="هذا الشهر", hu="E hónapban")
