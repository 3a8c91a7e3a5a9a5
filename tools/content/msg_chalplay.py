"""Messages of the Challenge play screen."""
from messages import M

M("challenge_round_won",
  zhs="本关完成！", zht="本關完成！", en="Round complete!",
  fr="Manche réussie !", de="Runde geschafft!", id="Ronde selesai!",
  ja="ラウンドクリア！", ko="라운드 완료!", pt="Rodada concluída!",
  ru="Раунд пройден!", es="¡Ronda superada!", th="ผ่านรอบนี้แล้ว!",
  vi="Hoàn thành vòng!", ar="اكتملت الجولة!", hu="Kör teljesítve!")
