-- ============================================================================
-- APPOINTMENT TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Janji temu customer dengan staf, dokter atau terapis: waktu dan
--              durasi, layanan, ruang, kanal pemesanan, pengingat, serta
--              pembatalan dan ketidakhadiran (no-show).
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel appointment dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              appointment: di katalog ini tidak ada, tetapi tabel Anda
--              sendiri bisa saja. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer dan employee harus sudah ada sebelum
-- script ini dijalankan. Urutan insert: customer (pasien, klien) didaftarkan
-- lebih dulu, lalu janji temu dibuat; staf boleh ditentukan belakangan.
--
-- Customer dan karyawan yang punya janji temu tidak bisa dihapus (RESTRICT);
-- nonaktifkan saja. staff_employee_id boleh kosong selama janji belum
-- dibagikan ke staf tertentu (siapa pun yang bertugas). room_code disimpan
-- sebagai kode ruang tanpa foreign key, karena daftar ruang praktik atau ruang
-- meeting dikelola di konfigurasi lokasi.
--
-- Relasi:
--   customer_id → customer.customer_id (RESTRICT, NOT NULL)
--   staff_employee_id → employee.employee_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS appointment CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: appointment
-- Description: Satu janji temu antara customer dan staf pada waktu tertentu
-- ----------------------------------------------------------------------------
CREATE TABLE appointment (
    appointment_id     VARCHAR(36) PRIMARY KEY,
    appointment_number VARCHAR(20) NOT NULL,
    appointment_at     TIMESTAMP NOT NULL,
    duration_minutes   INTEGER NOT NULL DEFAULT 30,
    customer_id        VARCHAR(36) NOT NULL,
    staff_employee_id  VARCHAR(36),
    service_name       VARCHAR(100) NOT NULL,
    room_code          VARCHAR(20),
    booking_channel    VARCHAR(20) NOT NULL,
    reminder_sent_at   TIMESTAMP,
    status             VARCHAR(20) NOT NULL DEFAULT 'scheduled',
    cancel_reason      VARCHAR(500),
    notes              VARCHAR(255),
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_appointment_number UNIQUE (appointment_number),
    CONSTRAINT chk_appointment_duration CHECK (duration_minutes > 0),
    CONSTRAINT chk_appointment_channel CHECK (booking_channel IN ('walk_in', 'phone', 'whatsapp', 'website')),
    CONSTRAINT chk_appointment_status CHECK (status IN ('scheduled', 'confirmed', 'completed', 'cancelled', 'no_show')),

    CONSTRAINT fk_appointment_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT,
    CONSTRAINT fk_appointment_staff_employee FOREIGN KEY (staff_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_appointment_customer ON appointment(customer_id);
CREATE INDEX idx_appointment_staff_at ON appointment(staff_employee_id, appointment_at);
CREATE INDEX idx_appointment_at ON appointment(appointment_at);
CREATE INDEX idx_appointment_status ON appointment(status);
CREATE INDEX idx_appointment_room_at ON appointment(room_code, appointment_at);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   appointment_number : nomor janji temu, format APT-YYYYMM-NNNN, unik;
--                        disebut customer saat datang atau mengubah jadwal
--   appointment_at     : tanggal dan jam mulai janji dalam WIB, juga untuk
--                        cabang WITA atau WIT (lihat catatan master branch)
--   duration_minutes   : lama janji dalam menit; jam selesai = appointment_at
--                        + duration_minutes
--   customer_id        : customer yang membuat janji (pasien di klinik, klien
--                        di salon atau kantor)
--   staff_employee_id  : staf, dokter atau terapis yang melayani; kosong bila
--                        belum dibagikan
--   service_name       : layanan yang dipesan (konsultasi, perawatan, servis)
--   room_code          : ruang praktik, ruang meeting atau meja layanan;
--                        kosong untuk kunjungan ke lokasi customer
--   booking_channel    : kanal pemesanan: walk_in, phone, whatsapp, website
--   reminder_sent_at   : waktu pengingat (WhatsApp, SMS, email) terkirim;
--                        kosong bila belum dikirim
--   cancel_reason      : alasan pembatalan; wajib untuk status cancelled
--
-- Status workflow:
--   scheduled → janji tercatat, belum dikonfirmasi customer
--   confirmed → customer mengonfirmasi (membalas pengingat atau ditelepon);
--               slot staf dikunci
--   completed → layanan selesai diberikan; siap ditagih
--   cancelled → dibatalkan sebelum waktunya oleh customer atau staf;
--               cancel_reason wajib
--   no_show   → customer tidak datang tanpa pembatalan; dihitung untuk
--               kebijakan deposit atau blacklist
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--   employee : EMP-0001, EMP-0007
--
-- Tabel referensi contoh data (keadaan per 2026-05-26 sore):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +--------------------+------------------+------------------+-----------+----------------+----------------------------------------+-----------+-----------+
-- | appointment_number | appointment_at   | duration_minutes | customer  | staff_employee | service_name                           | room_code | status    |
-- +--------------------+------------------+------------------+-----------+----------------+----------------------------------------+-----------+-----------+
-- | APT-202605-0001    | 2026-05-05 10:00 |               60 | CUST-0001 | EMP-0001       | Presentasi penawaran QUO-202605-0001   | R-MEET-1  | completed |
-- | APT-202605-0002    | 2026-05-12 14:00 |               90 | CUST-0002 | EMP-0007       | Instalasi dan pelatihan aplikasi kasir | (kosong)  | completed |
-- | APT-202605-0003    | 2026-05-19 09:30 |               30 | CUST-0003 | (kosong)       | Konsultasi pembelian meja kerja        | R-SHOW-1  | no_show   |
-- | APT-202605-0004    | 2026-05-21 13:00 |               60 | CUST-0004 | EMP-0001       | Negosiasi kontrak distribusi           | R-MEET-1  | cancelled |
-- | APT-202605-0005    | 2026-05-27 10:00 |               45 | CUST-0003 | EMP-0007       | Servis laptop dan backup data          | R-SVC-1   | confirmed |
-- | APT-202605-0006    | 2026-05-28 15:00 |               30 | CUST-0001 | (kosong)       | Konsultasi modul payroll               | R-MEET-1  | scheduled |
-- +--------------------+------------------+------------------+-----------+----------------+----------------------------------------+-----------+-----------+
--
-- Pengingat dikirim 24 jam sebelumnya: reminder_sent_at APT-202605-0005 =
-- 2026-05-26 10:00 dan customer membalas sehingga status confirmed;
-- APT-202605-0006 belum diingatkan. APT-202605-0002 dilakukan di lokasi
-- customer, jadi room_code kosong. APT-202605-0004 cancelled dengan
-- cancel_reason "Pemilik toko berhalangan, minta dijadwal ulang".
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Cegah jadwal bentrok per staf: sebelum menyimpan, cari janji lain staf
--    yang sama berstatus scheduled atau confirmed yang waktunya beririsan
--    (appointment_at < jam selesai baru dan jam selesai lama > appointment_at
--    baru). idx_appointment_staff_at melayani pencarian ini; jalankan dalam
--    satu transaksi dengan penguncian.
-- 2. Job pengingat memilih janji scheduled atau confirmed dengan
--    appointment_at dalam 24 jam ke depan dan reminder_sent_at kosong, lalu
--    mengisi reminder_sent_at setelah pesan terkirim agar tidak terkirim dua
--    kali.
-- 3. Job harian mengubah janji confirmed atau scheduled menjadi no_show bila
--    lewat waktunya tanpa check-in; jangan hapus baris no_show karena dipakai
--    untuk statistik kehadiran.
-- 4. Perubahan jadwal (reschedule) cukup mengubah appointment_at selama status
--    belum completed; bila riwayat jadwal lama perlu disimpan, batalkan janji
--    lama dan buat nomor baru yang merujuknya di notes.
-- 5. Untuk klinik, customer_id menunjuk pasien, staff_employee_id dokter atau
--    perawat, service_name poli atau tindakan, dan data medis disimpan di
--    tabel rekam medis terpisah, bukan di notes.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
